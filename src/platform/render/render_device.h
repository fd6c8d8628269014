#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/math/vec.h"

namespace rumbler {

// `c` as RGBA bytes, the tint form ExactSize takes.
uint32_t PackedTint(Color c);
// `c` as SDL's colour bytes.
SDL_Color ToSdl(Color c);

class Texture;
struct Pixel32;

// One SDL renderer (a window's or a software one drawing into a surface) and the frame
// target everything is drawn into. Owned by the display. Device coordinates are SDL's:
// pixels from the top-left corner, y down.
class RenderDevice {
public:
    // Takes ownership of `renderer`.
    explicit RenderDevice(SDL_Renderer* renderer);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Unique over the run, so textures can tell whether their device copy still exists.
    unsigned long long id() const { return id_; }
    static bool IsLive(unsigned long long id);

    // Where frames go: a target texture (a window keeps its frame readable for screenshots) or
    // nullptr for the renderer's own output.
    void SetFrameTarget(SDL_Texture* target) { frameTarget_ = target; }
    SDL_Texture* frameTarget() const { return frameTarget_; }
    // Pixels of the frame target.
    Vec2 frameSize() const;
    // Makes `target` current (nullptr = the frame target) and resets viewport and clip.
    void UseTarget(SDL_Texture* target);
    // Reads the current target's pixels, top row first (RGBA).
    bool ReadPixels(int width, int height, std::vector<Pixel32>& out);

    // The region `source` (texture pixels, top-left origin) of `texture` resampled to exactly
    // `width` × `height` (mirrored as asked), so drawing it is a plain copy rather than a scaled blit (several
    // times faster in software). Copies unused for kKeepFrames frames are dropped. nullptr when
    // too large to keep; draw scaled then.
    // `tint` (RGBA bytes, 0xffffffff for none) is multiplied into the copy, so drawing it needs
    // no colour or alpha modulation, which software blits do far more slowly.
    SDL_Texture* ExactSize(Texture& texture, SDL_Rect source, int width, int height, bool flipX = false,
                           bool flipY = false, uint32_t tint = kNoTint);
    static constexpr uint32_t kNoTint = 0xffffffffu;
    // The same, turned clockwise on screen by `degrees` (quantised to kTurnStep) into its
    // bounding box, whose size is returned in `outWidth` × `outHeight`.
    SDL_Texture* ExactTurned(Texture& texture, SDL_Rect source, int width, int height, float degrees, int& outWidth,
                             int& outHeight);
    // Turned copies are made for whole degrees: a part is then at most half a degree off, under a
    // pixel at its edge, and a vehicle rocking on its springs reuses its copies instead of
    // resampling every part every frame.
    static constexpr float kTurnStep = 1.f;  // degrees
    // Starts a frame (ages the exact-size copies).
    void BeginFrame();
    static constexpr int kKeepFrames = 120;
    static constexpr int kMaxExactPixels = 1 << 21;  // per copy

private:
    SDL_Renderer* renderer_;
    SDL_Texture* frameTarget_ = nullptr;
    unsigned long long id_;
    struct Copy {
        SDL_Texture* texture;
        long long lastUsed;
        int width, height;
    };
    // Texture serial and version, source rect, size, mirroring bits, turn in kTurnStep units, tint.
    using CopyKey = std::tuple<unsigned long long, unsigned, int, int, int, int, int, int, int, int, uint32_t>;
    SDL_Texture* Upload(const std::vector<Pixel32>& pixels, int width, int height);
    std::map<CopyKey, Copy> copies_;
    long long frame_ = 0;
};

}  // namespace rumbler
