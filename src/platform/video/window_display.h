#pragma once
#include <memory>

#include "platform/app/display.h"
#include "platform/app/options.h"
#include "platform/video/game_controller.h"

namespace rumbler {

class Engine;
class RenderDevice;
class SurfaceFrame;

// A resizable window (F11 toggles fullscreen) that opens where the last run left it. With a GPU renderer (vsynced),
// frames are drawn into a window-sized target texture and copied to the window on Present, so the last frame stays
// readable for screenshots. Without one, frames are drawn in memory like headless ones (far faster than SDL's software
// renderer drawing into a texture) and copied to the window's surface. Gives its device to the engine's RenderSystem
// for its lifetime.
class WindowDisplay final : public Display {
  public:
    WindowDisplay(Engine& engine, const Options& options);
    ~WindowDisplay() override;

    bool PollEvents(Input& input) override;
    void Present() override;
    bool SaveScreenshot(const std::string& file) override;
    Vec2 size() const override;
    bool headless() const override { return false; }
    bool ok() const { return device() != nullptr; }

  private:
    Engine& engine_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<RenderDevice> gpu_;
    SDL_Texture* frame_ = nullptr;          // the GPU's frame target
    std::unique_ptr<SurfaceFrame> memory_;  // without a GPU renderer
    std::unique_ptr<GameControllers> controllers_;
    bool videoStarted_ = false;
    RenderDevice* device() const;
    // Keeps the frame the window's pixel size, and the engine drawing with the device that
    // draws it.
    void FitFrame();
    void FitFrameTarget();
    void FitMemoryFrame();
    void SetFullscreen(bool on);
    void ToggleFullscreen();
    void Remember();
    void HandleWindowEvent(const SDL_WindowEvent& e, Input& input);
};

}  // namespace rumbler
