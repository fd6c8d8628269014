#pragma once
// The snow mountain's committed winning recordings, in the order a child plays the map, each
// played from a data folder where the forest and the desert are won; replayed by the snow level
// tests and timed by the snow levels benchmark.
#include "level/level_run.h"

namespace rumbler::testing {

inline const LevelRun kSnowRuns[] = {
    {31, 31, "snow_31_win.txt", 9, 102, {{3, 1}}},
    {32, 32, "snow_32_win.txt", 9, 100, {{6, 1}}},
    {33, 33, "snow_33_win.txt", 21, 86, {{7, 1}}},
};

}  // namespace rumbler::testing
