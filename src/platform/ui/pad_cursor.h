#pragma once
#include "platform/app/engine_system.h"
#include "platform/math/vec.h"

namespace rumbler {

class ScreenPainter;

// The game controller's right stick as a mouse: pushing it shows a cursor and moves the
// mouse pointer (faster the further it is pushed), and while the cursor shows A holds the
// mouse button, so painting and dragging work with the controller alone. The cursor goes when
// the focus is moved again (d-pad, left stick, arrows) or the driver has the controller.
// Runs before the UI event system, which then sees the pointer like a real mouse.
class PadCursor : public EngineSystem {
  public:
    static constexpr float kPixelsPerSecond = 900;

    void BeginFrame() override;
    void BeforeSceneUnload() override;
    bool active() const { return active_; }
    void Paint(ScreenPainter& painter) const;

  private:
    bool active_ = false;
    bool holding_ = false;
    Vec2 position_{-1, -1};
    void Release();
};

// Creates the cursor; call before the UI event system is created.
void InstallPadCursor(class Engine& engine);

}  // namespace rumbler
