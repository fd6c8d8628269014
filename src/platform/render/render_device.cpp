#include "platform/render/render_device.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/render/resample.h"
#include "platform/render/texture.h"

namespace rumbler {

namespace {
std::set<unsigned long long>& LiveDevices() {
    static std::set<unsigned long long> live;
    return live;
}
unsigned long long nextDeviceId = 1;
}  // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer) : renderer_(renderer), id_(nextDeviceId++) {
    LiveDevices().insert(id_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

RenderDevice::~RenderDevice() {
    LiveDevices().erase(id_);
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);  // destroys its textures too
}

bool RenderDevice::IsLive(unsigned long long id) { return LiveDevices().count(id) != 0; }

Vec2 RenderDevice::frameSize() const {
    int w = 0, h = 0;
    if (frameTarget_) SDL_QueryTexture(frameTarget_, nullptr, nullptr, &w, &h);
    else SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void RenderDevice::UseTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target ? target : frameTarget_);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool RenderDevice::ReadPixels(int width, int height, std::vector<Pixel32>& out) {
    out.assign(size_t(width) * size_t(height), Pixel32{});
    SDL_Rect all{0, 0, width, height};
    return SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, out.data(), width * 4) == 0;
}

SDL_Color ToSdl(Color c) {
    const Pixel32 p = ToPixel(c);
    return {p.r, p.g, p.b, p.a};
}

uint32_t PackedTint(Color c) {
    const Pixel32 p = ToPixel(c);
    return uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | uint32_t(p.a);
}

namespace {

// Multiplies every pixel by `tint` (RGBA bytes).
void ApplyTint(std::vector<Pixel32>& pixels, uint32_t tint) {
    const uint32_t r = tint >> 24, g = (tint >> 16) & 0xff, b = (tint >> 8) & 0xff, a = tint & 0xff;
    for (Pixel32& p : pixels) {
        p.r = uint8_t((p.r * r + 127) / 255);
        p.g = uint8_t((p.g * g + 127) / 255);
        p.b = uint8_t((p.b * b + 127) / 255);
        p.a = uint8_t((p.a * a + 127) / 255);
    }
}

}  // namespace

SDL_Texture* RenderDevice::ExactSize(Texture& texture, SDL_Rect s, int width, int height, bool flipX, bool flipY,
                                     uint32_t tint) {
    if (width <= 0 || height <= 0 || width * height > kMaxExactPixels) return nullptr;
    if (s.x == 0 && s.y == 0 && s.w == texture.width() && s.h == texture.height() && s.w == width && s.h == height &&
        !flipX && !flipY && tint == kNoTint)
        return texture.DeviceTexture(*this);
    CopyKey key{texture.serial(), texture.version(), s.x, s.y, s.w, s.h, width, height,
                (flipX ? 1 : 0) | (flipY ? 2 : 0), 0, tint};
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    std::vector<Pixel32> pixels = Resample(texture, s.x, s.y, s.w, s.h, width, height);
    if (flipX)
        for (int y = 0; y < height; ++y) std::reverse(pixels.begin() + y * width, pixels.begin() + (y + 1) * width);
    if (flipY)
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(pixels.begin() + y * width, pixels.begin() + (y + 1) * width,
                             pixels.begin() + (height - 1 - y) * width);
    if (tint != kNoTint) ApplyTint(pixels, tint);
    SDL_Texture* made = Upload(pixels, width, height);
    if (made) copies_[key] = {made, frame_, width, height};
    return made;
}

SDL_Texture* RenderDevice::ExactTurned(Texture& texture, SDL_Rect s, int width, int height, float degrees,
                                       int& outWidth, int& outHeight) {
    if (width <= 0 || height <= 0 || width * height > kMaxExactPixels / 2) return nullptr;
    int turn = int(std::lround(std::remainder(degrees, 360.f) / kTurnStep));
    CopyKey key{texture.serial(), texture.version(), s.x, s.y, s.w, s.h, width, height, 0, turn, kNoTint};
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastUsed = frame_;
        outWidth = it->second.width;
        outHeight = it->second.height;
        return it->second.texture;
    }
    std::vector<Pixel32> pixels =
        ResampleTurned(texture, s.x, s.y, s.w, s.h, width, height, float(turn) * kTurnStep, outWidth, outHeight);
    SDL_Texture* made = Upload(pixels, outWidth, outHeight);
    if (made) copies_[key] = {made, frame_, outWidth, outHeight};
    return made;
}

SDL_Texture* RenderDevice::Upload(const std::vector<Pixel32>& pixels, int width, int height) {
    std::vector<uint32_t> argb(pixels.size());
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4, SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), width * 4);
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!made) return nullptr;
    SDL_UpdateTexture(made, nullptr, argb.data(), width * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

void RenderDevice::BeginFrame() {
    ++frame_;
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rumbler
