#include "platform/video/window_display.h"

#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/video/screenshot.h"
#include "platform/video/window_events.h"

namespace rumbler {

WindowDisplay::WindowDisplay(Engine& engine, const Options& o) : engine_(engine) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        return;
    }
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Rumbler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowWidth,
                               o.windowHeight, flags);
    if (!window_) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        return;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info(std::string("window: video driver ") + SDL_GetCurrentVideoDriver() + ", renderer " +
              (info.name ? info.name : "?"));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    device_ = std::make_unique<RenderDevice>(renderer);
    FitFrameTarget();
    controllers_ = std::make_unique<GameControllers>();
    SDL_StartTextInput();
    engine_.System<RenderSystem>().SetDevice(device_.get());
}

WindowDisplay::~WindowDisplay() {
    if (auto* rs = engine_.FindSystem<RenderSystem>(); rs && rs->device() == device_.get()) rs->SetDevice(nullptr);
    controllers_.reset();
    device_.reset();  // frees the frame target with the renderer
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowDisplay::FitFrameTarget() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_->renderer(), &w, &h);
    int fw = 0, fh = 0;
    if (frame_) SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
    if (frame_ && fw == w && fh == h) return;
    SDL_SetRenderTarget(device_->renderer(), nullptr);
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(device_->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               std::max(w, 1), std::max(h, 1));
    device_->SetFrameTarget(frame_);
}

void WindowDisplay::ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool WindowDisplay::PollEvents(Input& input) {
    if (!device_) return false;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 pixels = size();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
        else if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) ToggleFullscreen();
        if (controllers_->Handle(e, input)) continue;
        FeedInputEvent(e, {float(ww), float(wh)}, pixels, input);
    }
    FitFrameTarget();
    return open;
}

void WindowDisplay::Present() {
    if (!device_) return;
    SDL_Renderer* r = device_->renderer();
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderCopy(r, frame_, nullptr, nullptr);
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, frame_);
}

bool WindowDisplay::SaveScreenshot(const std::string& file) {
    if (!device_) return false;
    return SaveFramePng(*device_, file);
}

Vec2 WindowDisplay::size() const {
    if (!device_) return {};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_->renderer(), &w, &h);
    return {float(w), float(h)};
}

}  // namespace rumbler
