#include "platform/video/surface_frame.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/log/log.h"
#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace rumbler {

std::unique_ptr<SurfaceFrame> SurfaceFrame::Make(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Zeroed memory from calloc rather than a surface SDL clears itself: the pages of a large
    // frame come from the system already clear, and a headless run that never draws never
    // touches them.
    const int pitch = width * 4;
    Pixels pixels(std::calloc(static_cast<size_t>(pitch) * static_cast<size_t>(height), 1));
    SDL_Surface* surface =
        pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888)
               : nullptr;
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("cannot make a frame in memory: ") + (pixels ? SDL_GetError() : "out of memory"));
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SurfaceFrame>(
        new SurfaceFrame(std::move(pixels), surface, std::make_unique<RenderDevice>(renderer, surface)));
}

SurfaceFrame::SurfaceFrame(Pixels pixels, SDL_Surface* surface, std::unique_ptr<RenderDevice> device)
    : pixels_(std::move(pixels)), surface_(surface), device_(std::move(device)) {}

SurfaceFrame::~SurfaceFrame() {
    device_.reset();  // the renderer goes before the surface it draws into, the surface before its pixels
    SDL_FreeSurface(surface_);
}

int SurfaceFrame::width() const {
    return surface_->w;
}
int SurfaceFrame::height() const {
    return surface_->h;
}

Color SurfaceFrame::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    return ToColor({uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)});
}

}  // namespace rumbler
