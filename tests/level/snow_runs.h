#pragma once
// The snow mountain's committed winning recordings, in the order a child plays the map (45, the
// game's last level, closes it), each played from a data folder where the forest and the desert
// are won; replayed by the snow level tests and timed by the snow levels benchmark.
#include "level/level_run.h"

namespace rumbler::testing {

// One row a level, so rows added in level order stay one to a line.
// clang-format off
inline const LevelRun kSnowRuns[] = {
    {31, 31, "snow_31_win.txt", 9, 102, {{3, 1}}},
    {32, 32, "snow_32_win.txt", 9, 104, {{6, 1}}},
    {33, 33, "snow_33_win.txt", 21, 86, {{7, 1}}},
    {34, 34, "snow_34_win.txt", 9, 116, {{4, 1}}},
    {35, 35, "snow_35_win.txt", 9, 172, {{5, 1}}},
    {36, 39, "snow_36_win.txt", 9, 82, {{3, 1}}},
    {37, 38, "snow_37_win.txt", 9, 112, {{6, 1}}},
    {38, 43, "snow_38_win.txt", 21, 100, {{4, 1}}},
    {39, 44, "snow_39_win.txt", 9, 138, {{1, 1}}},
    {40, 40, "snow_40_win.txt", 9, 130, {{7, 1}}},
    {41, 36, "snow_41_win.txt", 21, 90, {{0, 1}}},
    {42, 37, "snow_42_win.txt", 9, 100, {{5, 1}}},
    {43, 41, "snow_43_win.txt", 21, 96, {{4, 1}}},
    {44, 42, "snow_44_win.txt", 9, 138, {{3, 1}}},
    {45, 45, "snow_45_win.txt", 9, 232, {{2, 1}}},
};
// clang-format on

}  // namespace rumbler::testing
