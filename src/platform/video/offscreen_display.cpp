#include "platform/video/offscreen_display.h"

#include <SDL.h>

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/video/screenshot.h"

namespace rumbler {

OffscreenDisplay::OffscreenDisplay(Engine& engine, int width, int height) : engine_(engine) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer) {
        Log::Error(std::string("cannot make the offscreen surface: ") + SDL_GetError());
        return;
    }
    device_ = std::make_unique<RenderDevice>(renderer, surface_);
    engine_.System<RenderSystem>().SetDevice(device_.get());
}

OffscreenDisplay::~OffscreenDisplay() {
    if (auto* rs = engine_.FindSystem<RenderSystem>(); rs && rs->device() == device_.get()) rs->SetDevice(nullptr);
    device_.reset();
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenDisplay::SaveScreenshot(const std::string& file) {
    if (!device_) {
        Log::Warning("screenshot " + file + " not saved: no offscreen surface");
        return false;
    }
    return SaveFramePng(*device_, file);
}

Vec2 OffscreenDisplay::size() const {
    return surface_ ? Vec2{float(surface_->w), float(surface_->h)} : Vec2{};
}

Color OffscreenDisplay::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    return ToColor({uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)});
}

}  // namespace rumbler
