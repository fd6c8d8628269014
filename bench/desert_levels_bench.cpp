// Each desert level's committed winning recording played headless by the game binary, from a data
// folder where the forest is won and the desert levels before it were won; and the same recording
// played in this process with every frame drawn at full HD (frame times, the busiest frame).
#include "level/desert_runs.h"
#include "level/forest_won.h"
#include "map_level_benchmarks.h"

namespace rumbler::testing {
namespace {

// The folder a desert level is played from: the forest won, then the desert levels before it.
const bool kDesertRegistered =
    RegisterMapLevelBenchmarks("BM_Desert", "desert", kDesertRuns, [](size_t index, const std::filesystem::path& data) {
        SeedForestWins(data);
        return WinInOrder(kDesertRuns, index, data);
    });

}  // namespace
}  // namespace rumbler::testing
