#pragma once
#include <memory>

#include "platform/app/display.h"
#include "platform/app/options.h"
#include "platform/video/game_controller.h"

namespace rumbler {

class Engine;
class RenderDevice;

// A resizable window (F11 toggles fullscreen) with a vsynced renderer. Frames are drawn into a
// window-sized target texture and copied to the window on Present, so the last frame stays
// readable for screenshots. Gives its device to the engine's RenderSystem for its lifetime.
class WindowDisplay final : public Display {
public:
    WindowDisplay(Engine& engine, const Options& options);
    ~WindowDisplay() override;

    bool PollEvents(Input& input) override;
    void Present() override;
    bool SaveScreenshot(const std::string& file) override;
    Vec2 size() const override;
    bool headless() const override { return false; }
    bool ok() const { return device_ != nullptr; }

private:
    Engine& engine_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
    SDL_Texture* frame_ = nullptr;
    std::unique_ptr<GameControllers> controllers_;
    bool videoStarted_ = false;
    void FitFrameTarget();
    void ToggleFullscreen();
};

}  // namespace rumbler
