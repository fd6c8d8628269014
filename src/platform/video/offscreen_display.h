#pragma once
#include <memory>

#include "platform/app/display.h"
#include "platform/math/vec.h"

namespace rumbler {

class Engine;
class RenderDevice;
class SurfaceFrame;

// Headless frames: SDL's software renderer drawing into a surface in memory, so rendering and
// screenshots need no video driver. Gives its device to the engine's RenderSystem for its
// lifetime; destroy it before the engine.
class OffscreenDisplay final : public Display {
  public:
    OffscreenDisplay(Engine& engine, int width, int height);
    ~OffscreenDisplay() override;

    bool PollEvents(Input&) override { return true; }
    void Present() override {}
    bool SaveScreenshot(const std::string& file) override;
    Vec2 size() const override;
    bool headless() const override { return true; }

    // The last frame's pixel at (x, y) from the bottom-left corner.
    Color PixelAt(int x, int y) const;
    RenderDevice* device() const;

  private:
    Engine& engine_;
    std::unique_ptr<SurfaceFrame> frame_;
};

}  // namespace rumbler
