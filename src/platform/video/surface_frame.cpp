#include "platform/video/surface_frame.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace rumbler {

std::unique_ptr<SurfaceFrame> SurfaceFrame::Make(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("cannot make a frame in memory: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SurfaceFrame>(new SurfaceFrame(surface, std::make_unique<RenderDevice>(renderer, surface)));
}

SurfaceFrame::SurfaceFrame(SDL_Surface* surface, std::unique_ptr<RenderDevice> device)
    : surface_(surface), device_(std::move(device)) {}

SurfaceFrame::~SurfaceFrame() {
    device_.reset();  // the renderer goes before the surface it draws into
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
