#pragma once
#include <functional>
#include <optional>
#include <string>

namespace rumbler {

// Which level slots of a scene are built. A scene names a level file where a layout belongs,
//   { "level": "forest/3", "name": "3" }
// and gets an empty, inactive object there unless the game plays that level: building every
// level of every map would cost far more than the one being played. The chooser answers how the
// game names the level it plays ("content level 3"), or nothing for a level it does not play.
// Without a chooser (tools, checks, tests) every slot stays empty.
namespace LevelSlots {
using Chooser = std::function<std::optional<std::string>(const std::string& path)>;
void SetChooser(Chooser chooser);
std::optional<std::string> Wanted(const std::string& path);
}  // namespace LevelSlots

}  // namespace rumbler
