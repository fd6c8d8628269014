#pragma once
// The forest map's committed winning recordings, in the order a child plays the map; replayed by
// the forest level tests and timed by the forest levels benchmark.
#include "level/level_run.h"

namespace rumbler::testing {

using ForestRun = LevelRun;

inline const ForestRun kRuns[] = {
    {1, 1, "level1_win.txt", 7, 42, {}},
    {2, 2, "forest_2_win.txt", 9, 84, {{1, 1}}},
    {3, 3, "forest_3_win.txt", 1, 78.5, {}},
    {4, 4, "forest_4_win.txt", 9, 108, {{7, 1}}},
    {5, 5, "forest_5_win.txt", 9, 89, {{5, 1}}},
    {6, 11, "forest_6_win.txt", 9, 113, {{2, 1}}},
    {7, 6, "forest_7_win.txt", 9, 78, {{4, 1}}},
    {8, 7, "forest_8_win.txt", 9, 71, {{3, 1}}},
    {9, 10, "forest_9_win.txt", 9, 84, {{6, 1}}},
    {10, 8, "forest_10_win.txt", 9, 118, {{1, 1}}},
    {11, 9, "forest_11_win.txt", 9, 118, {{2, 1}}},
    {12, 12, "forest_12_win.txt", 9, 189, {{3, 1}}},
    {13, 13, "forest_13_win.txt", 9, 88, {{1, 1}}},
    {14, 14, "forest_14_win.txt", 9, 136, {{7, 1}}},
    {15, 15, "forest_15_win.txt", 9, 232, {{2, 1}}},
};

}  // namespace rumbler::testing
