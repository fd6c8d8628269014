#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "platform/math/vec.h"
#include "platform/render/copy_maker.h"
#include "platform/render/frame_composer.h"
#include "platform/render/texture.h"

namespace rumbler {

// `c` as RGBA bytes, the tint form CopyExact takes.
uint32_t PackedTint(Color c);
// `c` as SDL's colour bytes.
SDL_Color ToSdl(Color c);

// One SDL renderer (a window's or a software one drawing into a surface) and the frame
// target everything is drawn into. Owned by the display. Device coordinates are SDL's:
// pixels from the top-left corner, y down.
class RenderDevice {
  public:
    // Takes ownership of `renderer`. `frameSurface` is the ARGB8888 surface a software renderer
    // draws into (not owned): copies are then drawn straight into it as runs (SpanImage), which
    // skip transparent pixels and copy opaque ones whole, large ones in bands on several threads.
    explicit RenderDevice(SDL_Renderer* renderer, SDL_Surface* frameSurface = nullptr);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // The SDL renderer, for drawing through it: pictures still held back for the frame are drawn
    // first, so what is drawn through SDL lands on top of them.
    SDL_Renderer* renderer() {
        FlushDirect();
        return renderer_;
    }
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

    // Draws the region `source` (texture pixels, top-left origin) of `texture` into `dst` (whole
    // device pixels) through a copy resampled to exactly that size (mirrored as asked), so the
    // draw is a plain copy rather than a scaled blit (several times faster in software).
    // `tint` (RGBA bytes, kNoTint for none) is not part of the copy: a copy keeps one tinted
    // version for the last tint it was drawn with, so a steady tint costs nothing a frame and a
    // fading or flashing picture re-tints one copy instead of resampling a new one per value. Copies unused for
    // kKeepFrames frames are dropped, and the least recently drawn ones go first while all of them take more than
    // copyBudget(). false when too large to keep, or when the renderer is a GPU's, which scales, turns and tints
    // pictures for nothing: draw it scaled then.
    bool CopyExact(Texture& texture, SDL_Rect source, SDL_Rect dst, bool flipX, bool flipY, uint32_t tint);
    static constexpr uint32_t kNoTint = 0xffffffffu;
    // A picture whose size changes from frame to frame (a pulse, a bounce) is drawn from copies
    // at sizes kSizeStep apart, centred on the size asked, so it reuses a few copies instead of
    // resampling a new one every frame; a picture held at one size is drawn at exactly that size.
    static constexpr float kSizeStep = 1.02f;
    // The same at `width` × `height`, turned clockwise on screen by `degrees` (quantised to
    // kTurnStep) about `centre` (device pixels).
    bool CopyTurned(Texture& texture, SDL_Rect source, int width, int height, float degrees, Vec2 centre,
                    uint32_t tint);
    // Turned copies are made for whole degrees: a part is then at most half a degree off, under a
    // pixel at its edge, and a vehicle rocking on its springs reuses its copies instead of
    // resampling every part every frame.
    static constexpr float kTurnStep = 1.f;  // degrees
    // Draws triangles (device pixels, uv 0..1) straight into a software frame, the picture SDL's
    // software renderer draws at a fraction of its cost. false when SDL must draw them: a GPU,
    // a render target current, or a blend mode other than blending or none.
    bool TrianglesDirect(const Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // Fills `rect` (device pixels, as SDL_RenderFillRectF takes it) with `colour` in the renderer's
    // blend mode straight into a software frame, the pixels SDL fills, on several threads. false
    // when SDL must fill it: a GPU, a render target current, or a blend mode other than blending
    // or none.
    bool FillDirect(const SDL_FRect& rect, Pixel32 colour);
    // Starts a frame (ages the exact-size copies). With `standIns`, a picture wanted at a size
    // it has no copy for but has one at another size (or turn) is drawn from that one,
    // stretched, while its own copy is made in the background; without (a frame that must be
    // exact, such as a screenshot) every copy is made before it is drawn.
    void BeginFrame(bool standIns = false);
    // Waits for the copies being made in the background and takes them in.
    void FinishCopies();
    static constexpr size_t kMostPending = 32;  // copies made in the background at once
    // A picture whose size keeps changing (the view zooming) is drawn from a copy of it up to
    // this much larger or smaller, stretched, rather than from new copies every few frames.
    static constexpr float kStandInStretch = 1.15f;
    // A turned picture is drawn from a copy at most this many turn steps off meanwhile.
    static constexpr int kStandInTurns = 5;
    static constexpr int kKeepFrames = 120;
    // Bytes the copies may take: kBudgetFrames full frames' worth, and at least 16 MB. Copies the
    // last frame drew are kept even beyond it, so a busy frame is not resampled again next frame.
    size_t copyBudget() const;
    static constexpr int kBudgetFrames = 8;
    size_t copyBytes() const { return copyBytes_; }
    // The largest copy kept: a full-screen picture with some margin, and at least 2 megapixels.
    std::int64_t maxExactPixels() const;

  private:
    // A resampled copy, as a texture for the renderer or as runs drawn straight into the frame
    // (whichever was asked for; both when both were).
    struct Copy {
        SDL_Texture* texture = nullptr;
        std::shared_ptr<const SpanImage> spans;
        std::shared_ptr<const SpanImage> tinted;  // spans times tintedWith
        uint32_t tintedWith = kNoTint;
        long long lastUsed = 0;
        int width = 0, height = 0;
        size_t bytes = 0;  // of both forms
    };
    // Texture serial and version, source rect, size, mirroring bits, turn in kTurnStep units.
    using CopyKey = std::tuple<unsigned long long, unsigned, int, int, int, int, int, int, int, int>;
    // Texture serial and version, source rect and mirroring bits: one picture at any size.
    using SourceKey = std::tuple<unsigned long long, unsigned, int, int, int, int, int>;
    // The sizes a picture was asked for this frame and the frame before.
    struct SizesSeen {
        long long frame = 0;
        std::vector<std::pair<int, int>> now, before;
    };
    // Makes a copy's pixels from the region of `source` at (x, y) (the source rect's size),
    // setting the copy's width and height.
    using Make = std::function<std::vector<Pixel32>(const Texture& source, int x, int y, int& width, int& height)>;
    // The copy for `key` with its top-left corner where `place` puts it, in the form this draw
    // needs: its own, or a stand-in (another size or turn of the same picture) while its own
    // is made in the background. Made now when it has no stand-in. false when it cannot be made.
    // `settled`: the size asked is one asked last frame too. Where `copy`, made for `key`, is drawn.
    using Place = std::function<SDL_Rect(const Copy& copy, const CopyKey& key)>;
    bool DrawCopy(const CopyKey& key, Texture& texture, SDL_Rect source, bool opaque, const Make& make,
                  const Place& place, bool settled, uint32_t tint);
    // The nearest copy of the same picture in the form this draw needs, for a stand-in; end() if none.
    std::map<CopyKey, Copy>::iterator NearestCopy(const CopyKey& key);
    bool HasForm(const Copy& copy) const { return direct() ? copy.spans != nullptr : copy.texture != nullptr; }
    // Takes in the background copies that are done.
    void TakeFinished();
    void Install(const CopyKey& key, CopyMaker::Job& job);
    // `width` × `height` for `source`, or the nearest step of the size ladder when the picture
    // was drawn last frame but at other sizes only.
    std::pair<int, int> CopySize(const SourceKey& source, int sourceWidth, int sourceHeight, int width, int height);
    // The cached copy for `key` in the form this draw needs, made from the pixels `make` returns
    // when missing. nullptr when it cannot be made.
    Copy* Cached(const CopyKey& key, bool opaque, Texture& texture, SDL_Rect source, const Make& make);
    // Draws `copy` into `at` (its own size, or stretched to it), multiplied by `tint`.
    bool Draw(Copy& copy, SDL_Rect at, uint32_t tint);
    bool DrawDirect(Copy& copy, SDL_Rect at, uint32_t tint);
    // Drops copies unused for kKeepFrames frames, then the least recently used beyond the budget.
    void TrimCopies();
    void Drop(std::map<CopyKey, Copy>::iterator copy);
    bool direct() const { return frameSurface_ && currentTarget_ == nullptr && !frameTarget_; }
    // Draws the pictures held back for the frame surface.
    void FlushDirect();
    FrameComposer composer_;

    SDL_Renderer* renderer_;
    bool software_ = true;
    SDL_Surface* frameSurface_;
    SDL_Texture* frameTarget_ = nullptr;
    SDL_Texture* currentTarget_ = nullptr;
    unsigned long long id_;
    std::map<CopyKey, Copy> copies_;
    std::map<SourceKey, SizesSeen> sizesSeen_;
    size_t copyBytes_ = 0;
    long long frame_ = 0;
    bool standIns_ = false;
    std::map<CopyKey, std::shared_ptr<CopyMaker::Job>> pending_;
    std::unique_ptr<CopyMaker> maker_;  // made on first use; last, so its threads stop first
};

}  // namespace rumbler
