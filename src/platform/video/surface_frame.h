#pragma once
#include <cstdlib>
#include <memory>

#include "platform/math/vec.h"

struct SDL_Surface;

namespace rumbler {

class RenderDevice;

// A frame in memory: an ARGB surface and a render device on SDL's software renderer drawing into
// it, whose pictures are blitted straight into the surface. Serves headless runs and windows
// without a GPU renderer.
class SurfaceFrame {
  public:
    // nullptr (and logged) when the surface or its renderer cannot be made.
    static std::unique_ptr<SurfaceFrame> Make(int width, int height);
    ~SurfaceFrame();
    SurfaceFrame(const SurfaceFrame&) = delete;
    SurfaceFrame& operator=(const SurfaceFrame&) = delete;

    RenderDevice& device() const { return *device_; }
    SDL_Surface* surface() const { return surface_; }
    int width() const;
    int height() const;
    // The pixel at (x, y) from the bottom-left corner; clear outside the frame.
    Color PixelAt(int x, int y) const;

  private:
    struct FreePixels {
        void operator()(void* pixels) const { std::free(pixels); }
    };
    using Pixels = std::unique_ptr<void, FreePixels>;

    SurfaceFrame(Pixels pixels, SDL_Surface* surface, std::unique_ptr<RenderDevice> device);
    Pixels pixels_;  // the surface's pixels, which the surface does not own
    SDL_Surface* surface_;
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace rumbler
