/*
 * Opens the SDL window, keeps a frame that matches its pixel size and brings finished frames to
 * the screen. The constructor settles on one of two paths, a GPU renderer with a target texture or
 * a frame in main memory, and the other methods branch on which of gpu_ and memory_ is set.
 * PollEvents empties the event queue and then refits the frame, so a resize takes effect before
 * the next drawing. RenderSystem only borrows the current device, so it is detached before that
 * device is destroyed.
 */
#include "platform/video/window_display.h"

#include <cstring>

#include "platform/app/engine.h"
#include "platform/app/window_control.h"
#include "platform/log/log.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/storage/prefs.h"
#include "platform/video/screenshot.h"
#include "platform/video/surface_frame.h"
#include "platform/video/window_events.h"
#include "platform/video/window_memory.h"

namespace rumbler {

namespace {

// A GPU renderer for the window, or nullptr when the machine offers only SDL's software one.
SDL_Renderer* GpuRenderer(SDL_Window* window) {
    // Target textures are asked for because the game draws into a texture, not straight into the
    // window; -1 lets SDL pick the first driver that offers all three flags.
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return renderer;
    // A refused renderer has to go before the memory path starts: SDL does not allow a window
    // surface on a window that has a renderer.
    if (renderer) SDL_DestroyRenderer(renderer);
    return nullptr;
}

// The frame onto the window's surface: row by row when the surface keeps pixels as the frame
// does (with or without alpha, as X servers do), which is several times faster than a blit
// that converts every pixel.
void CopyFrame(SDL_Surface& frame, SDL_Surface& shown) {
    const Uint32 format = shown.format->format;
    // Both formats use 4 bytes a pixel with red, green and blue in the same places; they differ
    // only in whether the top byte means alpha.
    const bool sameLayout = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    // Row copies need equal sizes, or memcpy would run past the smaller side. The blit clips to
    // what fits and converts the format.
    if (!sameLayout || shown.w != frame.w || shown.h != frame.h) {
        SDL_BlitSurface(&frame, nullptr, &shown, nullptr);
        return;
    }
    if (SDL_MUSTLOCK(&shown) && SDL_LockSurface(&shown) != 0) return;
    // Rows go one at a time because either pitch may include padding: a row 1366 pixels wide holds
    // 5464 bytes, but the next may start later than that.
    for (int y = 0; y < frame.h; ++y)
        std::memcpy(static_cast<uint8_t*>(shown.pixels) + size_t(y) * size_t(shown.pitch),
                    static_cast<const uint8_t*>(frame.pixels) + size_t(y) * size_t(frame.pitch), size_t(frame.w) * 4);
    if (SDL_MUSTLOCK(&shown)) SDL_UnlockSurface(&shown);
}

}  // namespace

// Each early return leaves device() null, which is how a failure shows: ok() and PollEvents then
// give false.
WindowDisplay::WindowDisplay(Engine& engine, const Options& o) : engine_(engine) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        return;
    }
    // Set only after success, so that the destructor balances SDL's counted start of the video
    // subsystem exactly once.
    videoStarted_ = true;
    const WindowPlacement place = StoredPlacement(engine.prefs.get(), o);
    // With high DPI allowed, the window's size and its pixel count can differ: 1280 by 720 on a
    // display scaled by 2 has 2560 by 1440 pixels.
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (place.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Rumbler", place.x, place.y, place.width, place.height, flags);
    if (!window_) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        return;
    }
    // A window surface (used without a GPU renderer) is then the window system's own memory, not a
    // texture of some renderer, which would only add a copy.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_RendererInfo info{};
    if (SDL_Renderer* renderer = GpuRenderer(window_)) {
        // SDL reads this hint when a texture is created, so it has to come before FitFrame makes
        // the frame.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        gpu_ = std::make_unique<RenderDevice>(renderer);
        SDL_GetRendererInfo(renderer, &info);
    }
    Log::Info(std::string("window: video driver ") + SDL_GetCurrentVideoDriver() +
              (gpu_ ? std::string(", renderer ") + info.name : ", no GPU renderer: frames drawn in memory"));
    // On the memory path this call is what creates memory_, so device() can be tested only after
    // it.
    FitFrame();
    if (!device()) {
        Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
        return;
    }
    controllers_ = std::make_unique<GameControllers>();
    SDL_StartTextInput();
    auto& control = engine_.System<WindowControl>();
    control.RecordFullscreen(place.fullscreen);
    // The callback holds a bare this, so the destructor replaces it with one that does nothing.
    control.applyFullscreen = [this](bool on) { SetFullscreen(on); };
}

WindowDisplay::~WindowDisplay() {
    if (auto* control = engine_.FindSystem<WindowControl>()) control->applyFullscreen = [](bool) {};
    // Detaches only this window's device; a device set by someone else stays.
    if (auto* rs = engine_.FindSystem<RenderSystem>(); rs && rs->device() == device()) rs->SetDevice(nullptr);
    // Released by hand and in this order because members are otherwise destroyed after the
    // destructor's body, when the window and SDL's video subsystem are already gone.
    controllers_.reset();
    memory_.reset();
    gpu_.reset();  // frees the frame target with the renderer
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RenderDevice* WindowDisplay::device() const {
    return gpu_ ? gpu_.get() : memory_ ? &memory_->device() : nullptr;
}

void WindowDisplay::FitFrame() {
    if (!window_) return;
    if (gpu_)
        FitFrameTarget();
    else
        FitMemoryFrame();
    // A resize on the GPU path keeps the same device, so nothing is handed over; on the memory
    // path the device is new and has to be set again.
    RenderSystem& render = engine_.System<RenderSystem>();
    if (render.device() != device()) render.SetDevice(device());
}

void WindowDisplay::FitFrameTarget() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(gpu_->renderer(), &w, &h);
    int fw = 0, fh = 0;
    if (frame_) SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
    if (frame_ && fw == w && fh == h) return;
    // The old frame may still be the render target, so the renderer is pointed back at the window
    // before the texture is destroyed.
    SDL_SetRenderTarget(gpu_->renderer(), nullptr);
    if (frame_) SDL_DestroyTexture(frame_);
    // SDL refuses textures with a side of 0, hence the minimum of 1.
    frame_ = SDL_CreateTexture(gpu_->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(w, 1),
                               std::max(h, 1));
    gpu_->SetFrameTarget(frame_);
}

// A new frame (and device) when the window's pixel size changed; pictures upload again to it.
void WindowDisplay::FitMemoryFrame() {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (memory_ && memory_->width() == std::max(w, 1) && memory_->height() == std::max(h, 1)) return;
    // The assignment below destroys the old device, so RenderSystem lets go of it first; FitFrame
    // then hands it the new one.
    if (auto* rs = engine_.FindSystem<RenderSystem>(); rs && memory_ && rs->device() == &memory_->device())
        rs->SetDevice(nullptr);
    memory_ = SurfaceFrame::Make(w, h);
}

void WindowDisplay::SetFullscreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Remember();
}

void WindowDisplay::ToggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    // F11 does not come through WindowControl, so its record is updated here before the window
    // changes.
    engine_.System<WindowControl>().RecordFullscreen(!full);
    SetFullscreen(!full);
}

void WindowDisplay::Remember() {
    if (engine_.prefs) RememberPlacement(*engine_.prefs, window_);
}

// Minimising and the focus reach the game through the input state (a level pauses on them);
// every move or resize is kept for the next run.
void WindowDisplay::HandleWindowEvent(const SDL_WindowEvent& e, Input& input) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input.SetWindowFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input.SetWindowFocused(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            input.SetWindowMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            input.SetWindowMinimised(false);
            break;
        case SDL_WINDOWEVENT_MOVED:
        // SDL sends SIZE_CHANGED for resizes by the user and by the program alike, while RESIZED
        // would miss the latter.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Remember();
            break;
        default:
            break;
    }
}

bool WindowDisplay::PollEvents(Input& input) {
    if (!device()) return false;
    // Both sizes are read once, so every pointer event of this batch is scaled alike, even if a
    // resize is among them.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 pixels = size();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // Quitting does not end the loop: the rest of the queue is still handled. The repeat test
        // keeps a held F11 from flipping the window back and forth, and the key press still goes
        // on to the input below.
        if (e.type == SDL_QUIT)
            open = false;
        else if (e.type == SDL_WINDOWEVENT)
            HandleWindowEvent(e.window, input);
        else if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat)
            ToggleFullscreen();
        if (controllers_->Handle(e, input)) continue;
        FeedInputEvent(e, {float(ww), float(wh)}, pixels, input);
    }
    // One refit covers all the size changes of the batch. The device is tested again afterwards,
    // since making a new memory frame can replace it.
    FitFrame();
    return open && device();
}

void WindowDisplay::Present() {
    if (memory_) {
        // Paced by the game's frame clock: a window surface has no vsync.
        if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {
            // The surface is fetched anew for each frame because SDL invalidates it when the
            // window is resized.
            CopyFrame(*memory_->surface(), *shown);
            SDL_UpdateWindowSurface(window_);
        }
        return;
    }
    if (!gpu_) return;
    SDL_Renderer* r = gpu_->renderer();
    // A texture cannot be drawn from while it is the target, so the target moves to the window,
    // and the clip is cleared to let the copy cover all of it.
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderCopy(r, frame_, nullptr, nullptr);
    SDL_RenderPresent(r);
    // Back to the frame, so that later drawing and screenshots use it and not the window.
    SDL_SetRenderTarget(r, frame_);
}

bool WindowDisplay::SaveScreenshot(const std::string& file) {
    RenderDevice* d = device();
    return d && SaveFramePng(*d, file);
}

Vec2 WindowDisplay::size() const {
    if (memory_) return {float(memory_->width()), float(memory_->height())};
    if (!gpu_) return {};
    int w = 0, h = 0;
    // This is the window's present size; after a resize it can differ from the frame's until
    // FitFrame runs.
    SDL_GetRendererOutputSize(gpu_->renderer(), &w, &h);
    return {float(w), float(h)};
}

}  // namespace rumbler
