#pragma once
#include <string>
#include <string_view>

namespace rumbler {

class GameObject;
class World;

// The one element found for a path, or why there is none.
struct UiElementMatch {
    GameObject* element = nullptr;
    std::string error;  // empty when found
};

// The active UI element (an object with a rect transform) whose path from its root is `path`
// ("Canvas/GameWinPlane/Btn") or ends in "/" + `path` ("GameWinPlane/Btn", "Btn"). None or
// several matches answer an error that names a few candidates.
UiElementMatch FindUiElement(const World& world, std::string_view path);

}  // namespace rumbler
