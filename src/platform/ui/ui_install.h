#pragma once

namespace rumbler {

class Engine;

// Sets the UI up in `engine`: the event system, the canvases' painter over the world and the
// input script's element taps. Safe to call again; a Canvas calls it when it wakes.
void InstallUi(Engine& engine);

}  // namespace rumbler
