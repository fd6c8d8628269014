#pragma once
#include <memory>

#include "platform/app/engine_system.h"
#include "platform/math/vec.h"

namespace rumbler {

class Camera;
class RenderDevice;
class ScreenPainter;
class DevicePainter;

// Draws the frame: every active camera in ascending depth into the screen or its target
// texture, then the screen overlays (UI canvas, rain…) over the world. Does nothing until a
// display gives it a device, so engines without a display (unit tests) run unchanged.
class RenderSystem : public EngineSystem {
  public:
    RenderSystem();
    ~RenderSystem() override;

    // Set by the display that owns `device`; nullptr detaches it.
    void SetDevice(RenderDevice* device);
    RenderDevice* device() const { return device_; }
    // Pixels of the screen (the frame target); {0, 0} without a device.
    Vec2 screenSize() const;

    void Render() override;
    // Renders one camera now into its target (the screen when it has none).
    void RenderCamera(Camera& camera);

    struct Stats {
        int cameras = 0, drawn = 0, culled = 0;
    };
    const Stats& lastFrame() const { return stats_; }

  private:
    RenderDevice* device_ = nullptr;
    std::unique_ptr<DevicePainter> painter_;
    Stats stats_;
};

}  // namespace rumbler
