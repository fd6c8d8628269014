#pragma once

namespace rumbler {

class Engine;

// Lets the UI canvas find sprites by art name through the art library (once per engine; a
// lookup someone else installed is kept). Missing art comes back as the magenta placeholder.
void InstallUiArt(Engine& engine);

}  // namespace rumbler
