#pragma once
// The desert map's committed winning recordings, in the order a child plays the map, each played
// from a data folder where the forest is won; replayed by the desert level tests and timed by the
// desert levels benchmark.
#include "level/level_run.h"

namespace rumbler::testing {

// One row a level, so rows added in level order stay one to a line.
// clang-format off
inline const LevelRun kDesertRuns[] = {
    {16, 16, "desert_16_win.txt", 9, 101, {{0, 1}}},
    {17, 17, "desert_17_win.txt", 9, 100, {{2, 1}}},
    {18, 18, "desert_18_win.txt", 9, 112, {{1, 1}}},
    {19, 26, "desert_19_win.txt", 9, 86, {{5, 1}}},
    {20, 19, "desert_20_win.txt", 9, 135, {{4, 1}}},
    {21, 20, "desert_21_win.txt", 9, 170, {{7, 1}}},
    {22, 21, "desert_22_win.txt", 9, 86, {{3, 1}}},
    {23, 28, "desert_23_win.txt", 9, 135, {{4, 1}}},
    {24, 22, "desert_24_win.txt", 9, 100, {{6, 1}}},
    {25, 23, "desert_25_win.txt", 9, 100, {{1, 1}}},
    {26, 24, "desert_26_win.txt", 9, 134, {{6, 1}}},
    {27, 25, "desert_27_win.txt", 9, 120, {{1, 1}}},
    {28, 27, "desert_28_win.txt", 9, 89, {{1, 1}}},
    {29, 29, "desert_29_win.txt", 9, 136, {{2, 1}}},
    {30, 30, "desert_30_win.txt", 9, 237, {{4, 1}}},
};
// clang-format on

}  // namespace rumbler::testing
