#pragma once
// The progress a child has when the forest (and the desert) are won, written into a data folder by
// the game's own progression code, so that a later map's recordings start from it without
// replaying the maps before.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <span>

#include "core/state/game_manager.h"
#include "core/state/progression_tables.h"
#include "core/state/show_device_anim_enum.h"
#include "platform/app/engine.h"
#include "platform/storage/prefs.h"
#include "tutorial/once_flag.h"

namespace rumbler::testing {

struct NodeWin {
    int level;  // content level
    int node;   // the map node it is won on
};

// The forest's content levels in the order a child wins them, each on its map node.
inline constexpr NodeWin kForestWins[] = {{1, 1},  {2, 2},  {3, 3},  {4, 4},   {5, 5},   {6, 11},  {7, 6},  {8, 7},
                                          {9, 10}, {10, 8}, {11, 9}, {12, 12}, {13, 13}, {14, 14}, {15, 15}};

// The desert's content levels in the order a child wins them, each on its map node.
inline constexpr NodeWin kDesertWins[] = {{16, 16}, {17, 17}, {18, 18}, {19, 26}, {20, 19},
                                          {21, 20}, {22, 21}, {23, 28}, {24, 22}, {25, 23},
                                          {26, 24}, {27, 25}, {28, 27}, {29, 29}, {30, 30}};

// The snow mountain's content levels in the order a child wins them, each on its map node.
inline constexpr NodeWin kSnowWins[] = {{31, 31}, {32, 32}, {33, 33}, {34, 34}, {35, 35}, {36, 39}, {37, 38}, {38, 43},
                                        {39, 44}, {40, 40}, {41, 36}, {42, 37}, {43, 41}, {44, 42}, {45, 45}};

// The one-time dialogues and device tutorials the forest shows, each with the content level that
// first shows it (the tutorials' flags are the help pages' "帮助教程_" flags).
struct OnceSeen {
    int level;
    const char* flag;
};
inline const OnceSeen kForestOnceSeen[] = {
    {1, "展示对话_进入游戏"},     {1, "展示对话_到达终点"},  {1, "展示对话_关卡完成"}, {2, "帮助教程_压力装置"},
    {3, "帮助教程_维修装置"},     {4, "帮助教程_牵引装置"},  {4, "展示对话_燃料不足"}, {6, "帮助教程_灭火装置"},
    {8, "帮助教程_自动收集装置"}, {10, "帮助教程_风帆装置"},
};

// Wins each level of `maps`, one list after another, in the store of `dataDir` as the game
// records a win (unlocks, the node's content level, the nodes it opens, the next map once a map is
// complete), marks each device's showcase as seen, as a child who watched it has, and takes the
// one-time flags of the dialogues and tutorials those levels show.
inline void SeedWins(const std::filesystem::path& dataDir, std::initializer_list<std::span<const NodeWin>> maps) {
    std::filesystem::create_directories(dataDir);
    Engine engine;
    engine.prefs = Prefs::Open(dataDir / "prefs.sqlite3");
    GameManager::ResetMainForTests();
    GameManager& game = GameManager::Main();
    int last = 0;
    for (std::span<const NodeWin> wins : maps)
        for (const NodeWin& win : wins) {
            game.selectLevel = win.level;
            game.SetPlayerSetLevel(win.node);
            game.GameEnd();
            if (auto it = game.showDeviceAnims.find(win.level); it != game.showDeviceAnims.end())
                engine.prefs->SetInt(TextName(it->second) + "安装动画播放完毕", 1);
            last = std::max(last, win.level);
        }
    // Winning the first level counts as the tutorial drive done.
    if (last > 0) engine.prefs->SetInt("isTeach", 1);
    for (const OnceSeen& seen : kForestOnceSeen)
        if (seen.level <= last) TakeOnceFlag(seen.flag);
    engine.prefs->Flush();
    GameManager::ResetMainForTests();
}

// The first `count` forest levels won.
inline void SeedForestWins(const std::filesystem::path& dataDir, size_t count = std::size(kForestWins)) {
    SeedWins(dataDir, {std::span(kForestWins).first(count)});
}

// The forest won and the first `count` desert levels after it.
inline void SeedDesertWins(const std::filesystem::path& dataDir, size_t count = std::size(kDesertWins)) {
    SeedWins(dataDir, {kForestWins, std::span(kDesertWins).first(count)});
}

// The forest and the desert won and the first `count` snow levels after them.
inline void SeedSnowWins(const std::filesystem::path& dataDir, size_t count) {
    SeedWins(dataDir, {kForestWins, kDesertWins, std::span(kSnowWins).first(count)});
}

}  // namespace rumbler::testing
