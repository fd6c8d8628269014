#pragma once
// Times the game's frames in a benchmark that runs the game in its own process: every headless
// frame drawn at full HD, with the wall time of each.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/app/engine_system.h"
#include "platform/render/art_library.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"

namespace rumbler {

// When switched on, draws every headless frame and keeps each frame's wall time, and the time
// from the start of one frame to the start of the next.
struct FrameTimer : EngineSystem {
    static inline bool enabled = false;
    static inline std::vector<double> frameMs, intervalMs;
    static inline size_t mostArtBytes = 0, mostCopyBytes = 0;  // rasters held, resampled copies held
    std::chrono::steady_clock::time_point start;
    void BeginFrame() override {
        Engine::Current().drawThisFrame = true;
        const auto now = std::chrono::steady_clock::now();
        if (start != std::chrono::steady_clock::time_point{})
            intervalMs.push_back(std::chrono::duration<double, std::milli>(now - start).count());
        start = now;
    }
    void EndFrame() override {
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mostArtBytes = std::max(mostArtBytes, ArtLibrary::Get().rasterBytes());
        if (const RenderDevice* device = Engine::Current().System<RenderSystem>().device())
            mostCopyBytes = std::max(mostCopyBytes, device->copyBytes());
    }
};

// Installed once, whichever benchmark files a program holds.
inline const bool kFrameTimerHook = [] {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        if (FrameTimer::enabled) engine.System<FrameTimer>();
    });
    return true;
}();

// The `percent`th percentile of `values` after the first `skip` (the first frames load art).
inline double Percentile(std::vector<double> values, size_t skip, int percent) {
    values.erase(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(std::min(values.size(), skip)));
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() * static_cast<size_t>(percent) / 100];
}

}  // namespace rumbler
