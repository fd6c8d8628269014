#pragma once
#include <functional>
#include <optional>
#include <string>

namespace rumbler {

// Which level slot of a scene is built. A scene names a level file where a layout belongs,
//   { "level": "forest/3", "name": "3" }
// and gets an empty, inactive object there unless the game plays that level: building every
// level of every map would cost far more than the one being played. The game says which level
// file it plays and how it names that level ("content level 3"), or nothing.
// Without a chooser (tools, checks, tests) every slot stays empty.
struct PlayedLevel {
    std::string path;   // "forest/3"
    std::string label;  // "content level 3", for messages
};

namespace LevelSlots {
using Chooser = std::function<std::optional<PlayedLevel>()>;
void SetChooser(Chooser chooser);
std::optional<PlayedLevel> Playing();
}  // namespace LevelSlots

}  // namespace rumbler
