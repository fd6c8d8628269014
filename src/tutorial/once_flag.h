#pragma once
#include <string>

namespace rumbler {

// One-time presentations: true the first time `key` is asked for in this installation. The flag
// (integer 1 under `key`) is written to disk before the caller shows anything, so an item that
// was on screen when the game was quit counts as seen.
bool TakeOnceFlag(const std::string& key);

}  // namespace rumbler
