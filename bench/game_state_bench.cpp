// A level win with its saves: map progress, unlocks, collectibles, each flushed to the store on disk.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/storage/prefs.h"

namespace rumbler {
namespace {

void BM_GameEndWithSaves(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("rumbler-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        Engine engine;
        engine.prefs = Prefs::Open(dir / "prefs.sqlite3");
        GameManager::ResetMainForTests();
        GameManager& game = GameManager::Main();
        int node = 1;
        for (auto _ : state) {
            game.SetPlayerSetLevel(node);
            game.selectLevel = game.nextSetLevel();
            game.GameEnd();  // opens neighbours (each saves "Levels" and flushes) and saves the collectibles
            node = node % 45 + 1;
        }
        GameManager::ResetMainForTests();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameEndWithSaves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rumbler
