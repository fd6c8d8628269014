#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace rumbler {

// One preference: the kind a key holds is the kind it was last set with.
using PrefValue = std::variant<int, float, std::string>;
// Ordered by the bytes of the key, the same order as SQLite's default collation.
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

}  // namespace rumbler
