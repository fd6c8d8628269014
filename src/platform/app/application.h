#pragma once
#include <string>
#include <vector>

namespace rumbler {

// Runs the game from its command line: parses options, opens the data folder, the display and
// the first scene, plays frames until a limit or the window closes, then writes the state file.
// Returns the process exit status: 0 clean, 2 bad arguments or input, 1 failure in the game.
int RunApplication(const std::vector<std::string>& args);

}  // namespace rumbler
