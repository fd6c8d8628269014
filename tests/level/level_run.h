#pragma once
// One map's committed winning recording, as the level tests replay it and the level benchmarks
// time it.
#include <map>
#include <string>

namespace rumbler::testing {

// One level's recording: the map node it is played on (the order of the nodes follows the map,
// each opened by one won before it), its seed and length, and the collectibles it brings home.
struct LevelRun {
    int level;
    int node;
    const char* script;
    int seed;
    double seconds;
    std::map<int, int> broughtHome;  // collectible number → how many
};

// The game's options that replay `r` (headless, the data folder and the outputs left out).
inline std::string ReplayArgs(const LevelRun& r) {
    return "--scene DriveCar --node " + std::to_string(r.node) + " --seed " + std::to_string(r.seed) + " --seconds " +
           std::to_string(r.seconds) + " --input " RUMBLER_TEST_DATA "/scripts/" + r.script;
}

}  // namespace rumbler::testing
