#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/vec.h"

struct SDL_Texture;

namespace rumbler {

class RenderDevice;

// 8-bit RGBA pixel as stored in memory.
struct Pixel32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Pixel32&) const = default;
};
Pixel32 ToPixel(Color c);
Color ToColor(Pixel32 p);

// A picture in memory (RGBA, 8 bits a channel) with a copy on the render device made on first
// draw. Pixel coordinates have their origin at the bottom-left corner, y up, like the world;
// rows are stored top row first. Writes take effect on screen after Apply().
class Texture {
  public:
    Texture(int width, int height, Color fill = Color::Clear());
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    // Unique over the run (unlike addresses): caches of derived pictures key on it.
    unsigned long long serial() const { return serial_; }
    // Changes with every Apply and Reset.
    unsigned version() const { return version_; }
    int height() const { return height_; }

    Color GetPixel(int x, int y) const;    // out of range: clamped to the edge
    void SetPixel(int x, int y, Color c);  // out of range: ignored
    // Row by row from the bottom row up, `width` pixels a row.
    std::vector<Color> GetPixels() const;
    // Same layout as GetPixels; a list of the wrong length is ignored (and logged).
    void SetPixels(const std::vector<Color>& pixels);
    // Marks the pixels for upload before the next draw.
    void Apply() { ++version_; }
    // Replaces size and pixels (decoding an image into this texture).
    void Reset(int width, int height, std::vector<Pixel32> topDownRows);

    // Top row first.
    const std::vector<Pixel32>& rows() const { return pixels_; }
    std::vector<Pixel32>& mutableRows() { return pixels_; }
    Pixel32 RawPixel(int x, int yFromTop) const { return pixels_[size_t(yFromTop) * size_t(width_) + size_t(x)]; }

    // The device copy, uploaded when missing or stale. nullptr when the device cannot make one.
    virtual SDL_Texture* DeviceTexture(RenderDevice& device);
    virtual bool isRenderTarget() const { return false; }
    // Every pixel is fully opaque (looked at once per version): such pictures can be copied
    // without blending, which is far cheaper in software.
    bool opaque() const;

  protected:
    int width_, height_;
    std::vector<Pixel32> pixels_;
    unsigned version_ = 1;
    unsigned long long serial_;
    // The device copy and what it holds.
    SDL_Texture* gpu_ = nullptr;
    unsigned long long gpuDevice_ = 0;
    unsigned gpuVersion_ = 0;
    mutable unsigned opaqueVersion_ = 0;
    mutable bool opaque_ = false;
    void ReleaseDeviceTexture();
};

// A texture that cameras render into. ReadPixels copies what was rendered into the pixels.
class RenderTexture final : public Texture {
  public:
    RenderTexture(int width, int height) : Texture(width, height) {}
    bool isRenderTarget() const override { return true; }
    // Copies the device contents into the pixels (no-op before the first render).
    void ReadPixels();
    // The device target, created on first use.
    SDL_Texture* Target(RenderDevice& device);
    SDL_Texture* DeviceTexture(RenderDevice& device) override { return Target(device); }

  private:
    RenderDevice* device_ = nullptr;  // valid while RenderDevice::IsLive(gpuDevice_)
};

}  // namespace rumbler
