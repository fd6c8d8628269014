#pragma once
#include <functional>

#include "platform/app/engine_system.h"

namespace rumbler {

// Full screen on or off, asked for by the game and carried out by the window. A run without a
// window only records the choice, so settings behave the same headless.
class WindowControl : public EngineSystem {
  public:
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on) {
        if (on == fullscreen_) return;
        fullscreen_ = on;
        applyFullscreen(on);
    }
    // The window switched by itself (F11, the window manager): only the record follows.
    void RecordFullscreen(bool on) { fullscreen_ = on; }

    // Set by the window while it is open.
    std::function<void(bool on)> applyFullscreen = [](bool) {};

  private:
    bool fullscreen_ = false;
};

}  // namespace rumbler
