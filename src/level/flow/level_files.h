#pragma once
#include <optional>
#include <string>

namespace rumbler {

// Where the layout of a content level is kept: content level 17 → "desert/2"
// (assets/levels/desert/2.json); nothing for a level outside the three maps.
std::optional<std::string> LevelFileOf(int level);

}  // namespace rumbler
