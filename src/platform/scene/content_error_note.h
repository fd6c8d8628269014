#pragma once
#include <string>

namespace rumbler {

class World;

// Shows a content error over the scene that runs on (a scene that could not be loaded, a
// template that could not be made): a dark band across the top with the message, gone after a
// few seconds of frame time or with the scene. It takes no input, so the scene stays playable.
// False when the UI components are not there to show it.
bool ShowContentErrorNote(World& world, const std::string& message);

}  // namespace rumbler
