// Loading every generated sound at start, as the game's first scene does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "platform/assets/asset_paths.h"
#include "platform/audio/audio_system.h"

namespace rumbler {
namespace {

// Resource paths ("Audio/跳") of the files in `folder`.
std::vector<std::string> SoundNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) names.push_back("Audio/" + entry.path().stem().string());
    return names;
}

void BM_LoadAllGeneratedClips(benchmark::State& state) {
    const auto folder = GeneratedAssetsDir() / "audio";
    const auto names = SoundNames(folder);
    if (names.empty()) {
        state.SkipWithError(("no generated sounds in " + folder.string()).c_str());
        return;
    }
    Engine engine(Options{.headless = true, .dummyAudioDevice = true});  // decodes into the mixer's format
    auto& audio = engine.System<AudioSystem>();
    double seconds = 0;
    for (auto _ : state) {
        audio.SetSearchFolders({folder});  // empties the cache
        seconds = 0;
        for (const auto& name : names)
            if (auto clip = audio.Load(name)) seconds += clip->length();
    }
    state.counters["clips"] = static_cast<double>(names.size());
    state.counters["audioSeconds"] = seconds;
    state.counters["device"] = audio.hasDevice() ? 1 : 0;
}
BENCHMARK(BM_LoadAllGeneratedClips)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace rumbler
