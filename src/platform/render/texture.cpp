/*
 * Keeps pictures in memory and mirrors them on the render device on demand. Pixel edits touch only
 * `pixels_`; Apply raises `version_`, and the next DeviceTexture call uploads again because
 * `gpuVersion_` no longer matches. RenderTexture runs the other way: the device holds the picture,
 * and ReadPixels brings it back into `pixels_`. `gpuDevice_` records which device owns `gpu_`, so
 * a texture is neither reused on another device nor destroyed after its own has gone.
 */
#include "platform/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/log/log.h"
#include "platform/render/render_device.h"

namespace rumbler {

namespace {
std::atomic<unsigned long long> nextSerial{1};  // art is rasterised on worker threads
uint8_t ToByte(float v) {
    // Rounds to nearest instead of truncating: 0.5 gives 127.5, stored as 128.
    return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
}  // namespace

Pixel32 ToPixel(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}
Color ToColor(Pixel32 p) {
    return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f};
}

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(size_t(width_) * size_t(height_), ToPixel(fill)),
      serial_(nextSerial++) {}

Texture::~Texture() {
    ReleaseDeviceTexture();
}

void Texture::ReleaseDeviceTexture() {
    // A destroyed renderer already freed its textures.
    if (gpu_ && RenderDevice::IsLive(gpuDevice_)) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuDevice_ = 0;
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Flips y, as rows are stored top first: with a height of 4, y = 0 reads stored row 3.
    return ToColor(RawPixel(x, height_ - 1 - y));
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(height_ - 1 - y) * size_t(width_) + size_t(x)] = ToPixel(c);
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(ToColor(RawPixel(x, height_ - 1 - y)));
    return out;
}

void Texture::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Warning("SetPixels: " + std::to_string(pixels.size()) + " pixels given for a " + std::to_string(width_) +
                     "x" + std::to_string(height_) + " texture");
        return;
    }
    // Walks in the order GetPixels writes, so its result can be passed straight back. The caller
    // still has to call Apply.
    size_t i = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, pixels[i++]);
}

void Texture::Reset(int width, int height, std::vector<Pixel32> topDownRows) {
    // The size may change, and DeviceTexture would otherwise upload the new rows into a device
    // texture of the old size. `topDownRows` must hold width × height pixels, since the other
    // methods index by those sizes.
    ReleaseDeviceTexture();
    width_ = width;
    height_ = height;
    pixels_ = std::move(topDownRows);
    Apply();
}

bool Texture::opaque() const {
    if (isRenderTarget()) return false;
    // `opaqueVersion_` starts at 0 and `version_` at 1, so the first call scans. Writes made
    // without Apply leave the remembered answer as it was.
    if (opaqueVersion_ != version_) {
        opaqueVersion_ = version_;
        opaque_ = !pixels_.empty() &&
                  std::all_of(pixels_.begin(), pixels_.end(), [](const Pixel32& p) { return p.a == 255; });
    }
    return opaque_;
}

SDL_Texture* Texture::DeviceTexture(RenderDevice& device) {
    if (gpu_ && gpuDevice_ == device.id() && gpuVersion_ == version_) return gpu_;
    // A stale version alone skips this block: the existing device texture is kept and only its
    // contents are replaced.
    if (!gpu_ || gpuDevice_ != device.id()) {
        ReleaseDeviceTexture();
        // ARGB8888 is the software renderer's native format: blits from it take the fast path.
        gpu_ =
            SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!gpu_) {
            Log::WarningOnce("texture-create", std::string("cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        gpuDevice_ = device.id();
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    }
    std::vector<uint32_t> argb(pixels_.size());
    SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGBA32, pixels_.data(), width_ * 4, SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), width_ * 4);
    SDL_UpdateTexture(gpu_, nullptr, argb.data(), width_ * 4);
    gpuVersion_ = version_;
    return gpu_;
}

SDL_Texture* RenderTexture::Target(RenderDevice& device) {
    // The version is not compared, unlike in DeviceTexture: the contents come from rendering, so
    // Apply uploads nothing here.
    if (gpu_ && gpuDevice_ == device.id()) return gpu_;
    ReleaseDeviceTexture();
    gpu_ = SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!gpu_) {
        Log::WarningOnce("render-target", std::string("cannot create a render target: ") + SDL_GetError());
        return nullptr;
    }
    gpuDevice_ = device.id();
    gpuVersion_ = version_;
    device_ = &device;
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    return gpu_;
}

void RenderTexture::ReadPixels() {
    if (!gpu_ || !RenderDevice::IsLive(gpuDevice_)) return;
    SDL_Renderer* r = device_->renderer();
    // SDL reads from the current target, so this one is bound for the read and the caller's target
    // is put back afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, gpu_);
    SDL_Rect all{0, 0, width_, height_};
    SDL_RenderReadPixels(r, &all, SDL_PIXELFORMAT_RGBA32, pixels_.data(), width_ * 4);
    SDL_SetRenderTarget(r, previous);
    gpuVersion_ = ++version_;  // the device already holds these pixels
}

}  // namespace rumbler
