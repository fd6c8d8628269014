// Each snow level's committed winning recording played headless by the game binary, from a data
// folder where the forest and the desert are won and the snow levels before it were won; and the
// same recording played in this process with every frame drawn at full HD (frame times, the
// busiest frame).
#include "level/forest_won.h"
#include "level/snow_runs.h"
#include "map_level_benchmarks.h"

namespace rumbler::testing {
namespace {

// The folder a snow level is played from: the forest and the desert won, then the snow levels
// before it.
const bool kSnowRegistered =
    RegisterMapLevelBenchmarks("BM_Snow", "snow", kSnowRuns, [](size_t index, const std::filesystem::path& data) {
        SeedDesertWins(data);
        return WinInOrder(kSnowRuns, index, data);
    });

}  // namespace
}  // namespace rumbler::testing
