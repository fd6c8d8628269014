/*
 * Stands in for a renderer with two displays, one without a window and one that shows a plain
 * colour. MakeBlankDisplay picks between them by the headless option, and the frame loop uses
 * either through Display.
 */
#include "platform/app/blank_display.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/log/log.h"

namespace rumbler {

namespace {

class HeadlessBlank final : public Display {
  public:
    explicit HeadlessBlank(Vec2 size) : size_(size) {}
    // There is no window to close, so a run ends by a limit, a quit request or a signal.
    bool PollEvents(Input&) override { return true; }
    void Present() override {}
    bool SaveScreenshot(const std::string& file) override {
        Log::Warning("screenshot " + file + " not saved: this build has no renderer");
        return false;
    }
    Vec2 size() const override { return size_; }
    bool headless() const override { return true; }

  private:
    Vec2 size_;
};

class WindowBlank final : public Display {
  public:
    explicit WindowBlank(const Options& o) {
        // On failure both pointers stay null. PollEvents then answers false, which ends the frame
        // loop on its first pass.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("cannot open a window: ") + SDL_GetError());
            return;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window_ = SDL_CreateWindow("Rumbler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowWidth,
                                   o.windowHeight, flags);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    ~WindowBlank() override {
        // The renderer draws into the window, so it goes first.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool PollEvents(Input&) override {
        SDL_Event e;
        // Empties the queue each frame; a quit event returns at once and leaves the rest unread.
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return false;
        return window_ != nullptr;
    }
    void Present() override {
        if (!renderer_) return;
        SDL_SetRenderDrawColor(renderer_, 135, 206, 235, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }
    bool SaveScreenshot(const std::string&) override { return false; }
    Vec2 size() const override {
        int w = 0, h = 0;
        // Asked anew each time because the window can be resized; without a window the size is 0
        // by 0.
        if (window_) SDL_GetWindowSize(window_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    bool headless() const override { return false; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

std::unique_ptr<Display> MakeBlankDisplay(const Options& options) {
    // The options' width and height count here only when the user gave them; otherwise the size is
    // 1920 by 1080.
    if (options.headless)
        return std::make_unique<HeadlessBlank>(
            options.windowSizeGiven ? Vec2{float(options.windowWidth), float(options.windowHeight)} : Vec2{1920, 1080});
    return std::make_unique<WindowBlank>(options);
}

}  // namespace rumbler
