// Makes the application's display: an offscreen surface in headless runs, else a window
// (falling back to the offscreen surface when no window can be opened).
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/video/offscreen_display.h"
#include "platform/video/window_display.h"

namespace rumbler {

namespace {

constexpr int kHeadlessWidth = 1920, kHeadlessHeight = 1080;  // pixels, unless --window is given

std::unique_ptr<Display> MakeDisplay(Engine& engine, const Options& o) {
    if (!o.headless) {
        auto window = std::make_unique<WindowDisplay>(engine, o);
        if (window->ok()) return window;
        window.reset();
        Log::Warning("no window: drawing offscreen instead");
    }
    return std::make_unique<OffscreenDisplay>(engine, o.windowSizeGiven ? o.windowWidth : kHeadlessWidth,
                                              o.windowSizeGiven ? o.windowHeight : kHeadlessHeight);
}

}  // namespace

void RegisterDisplay() {
    AppHooks::Get().makeDisplay = MakeDisplay;
}

}  // namespace rumbler
