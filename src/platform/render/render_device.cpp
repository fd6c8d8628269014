/*
 * Draws textures, triangles and fills through an SDL renderer, keeping resampled copies of
 * pictures so that repeated draws need no new resampling. CopyExact and CopyTurned describe the
 * wanted copy by a key and leave it to DrawCopy to find it, borrow a similar one, or have it made
 * at once or by the CopyMaker. Direct drawing writes to the frame surface itself, so the
 * renderer's queue and the composer's must be flushed in drawing order. BeginFrame advances the
 * frame number by which copies age, installs finished jobs and trims the cache.
 */
#include "platform/render/render_device.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "platform/render/image_budget.h"
#include "platform/render/rect_fill.h"
#include "platform/render/resample.h"
#include "platform/render/span_image.h"
#include "platform/render/texture.h"
#include "platform/render/triangle_raster.h"

namespace rumbler {

namespace {
// Lets the holder of a device id ask whether that device still exists without touching a pointer
// to it. Ids count up from 1 and are not handed out again, so an old id cannot match a newer
// device.
std::set<unsigned long long>& LiveDevices() {
    static std::set<unsigned long long> live;
    return live;
}
unsigned long long nextDeviceId = 1;
}  // namespace

// The device takes over the renderer and destroys it in its destructor; the frame surface is only
// pointed to and is not freed there.
RenderDevice::RenderDevice(SDL_Renderer* renderer, SDL_Surface* frameSurface)
    : renderer_(renderer), frameSurface_(frameSurface), id_(nextDeviceId++) {
    // Copies come and go as large buffers, many made on other threads: with a fixed threshold
    // each is mapped on its own and its memory goes back to the system when it is dropped,
    // instead of the heap growing to the largest it ever was.
    static const bool kMappedBuffers = mallopt(M_MMAP_THRESHOLD, 256 << 10) != 0;
    (void)kMappedBuffers;
    LiveDevices().insert(id_);
    SDL_RendererInfo info{};
    // A renderer whose info cannot be read counts as software, which leaves the copy paths open.
    software_ = SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

RenderDevice::~RenderDevice() {
    LiveDevices().erase(id_);
    // The copies' textures go first, while the renderer they belong to still exists.
    for (auto& [key, copy] : copies_) {
        SDL_DestroyTexture(copy.texture);
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);  // destroys its textures too
}

bool RenderDevice::IsLive(unsigned long long id) {
    return LiveDevices().count(id) != 0;
}

Vec2 RenderDevice::frameSize() const {
    int w = 0, h = 0;
    if (frameTarget_)
        SDL_QueryTexture(frameTarget_, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

// Room for kBudgetFrames frames at 4 bytes a pixel, but at least 16 MiB. One frame of 1920 by 1080
// counts as 8,294,400 bytes.
size_t RenderDevice::copyBudget() const {
    const Vec2 frame = frameSize();
    return std::max<size_t>(size_t(16) << 20, size_t(frame.x * frame.y) * 4 * kBudgetFrames);
}

// One and a half frames of pixels, at least 2,097,152 and at most kMaxImagePixels. A 1920 by 1080
// frame allows 3,110,400; one of 1280 by 720 would give 1,382,400 and gets the minimum instead.
std::int64_t RenderDevice::maxExactPixels() const {
    const Vec2 frame = frameSize();
    return std::min(kMaxImagePixels, std::max<std::int64_t>(1 << 21, std::int64_t(double(frame.x) * frame.y * 1.5)));
}

void RenderDevice::UseTarget(SDL_Texture* target) {
    // Pictures waiting in the composer belong to the frame surface and must land before the target
    // changes under them.
    FlushDirect();
    currentTarget_ = target;
    // Null goes back to frameTarget_, which may itself be null and then means the renderer's
    // default output.
    SDL_SetRenderTarget(renderer_, target ? target : frameTarget_);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool RenderDevice::ReadPixels(int width, int height, std::vector<Pixel32>& out) {
    // Without this flush, pictures still waiting in the composer would be absent from what is
    // read.
    FlushDirect();
    out.assign(size_t(width) * size_t(height), Pixel32{});
    SDL_Rect all{0, 0, width, height};
    return SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, out.data(), width * 4) == 0;
}

SDL_Color ToSdl(Color c) {
    const Pixel32 p = ToPixel(c);
    return {p.r, p.g, p.b, p.a};
}

// Alpha sits in the lowest byte, which is how Draw takes the tint apart again.
uint32_t PackedTint(Color c) {
    const Pixel32 p = ToPixel(c);
    return uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | uint32_t(p.a);
}

namespace {

void Mirror(std::vector<Pixel32>& pixels, int width, int height, bool flipX, bool flipY) {
    if (flipX)
        for (int y = 0; y < height; ++y) std::reverse(pixels.begin() + y * width, pixels.begin() + (y + 1) * width);
    // Rows swap in pairs from the outside in, so the middle row of an odd height stays where it
    // is.
    if (flipY)
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(pixels.begin() + y * width, pixels.begin() + (y + 1) * width,
                             pixels.begin() + (height - 1 - y) * width);
}

std::vector<uint32_t> ToArgb(const std::vector<Pixel32>& pixels, int width, int height) {
    std::vector<uint32_t> argb(pixels.size());
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4, SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), width * 4);
    return argb;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const std::vector<Pixel32>& pixels, int width, int height,
                         bool opaque) {
    SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!made) return nullptr;
    SDL_UpdateTexture(made, nullptr, ToArgb(pixels, width, height).data(), width * 4);
    // An opaque picture needs no blending and replaces what lies under it; Draw turns blending on
    // for a while when a tint makes it translucent.
    SDL_SetTextureBlendMode(made, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return made;
}

// The texels of region `s` of `texture`, clamped to its edges as resampling reads them, as a
// picture of their own that a background thread may read while the texture changes.
std::shared_ptr<const Texture> RegionSnapshot(const Texture& texture, SDL_Rect s) {
    auto snapshot = std::make_shared<Texture>(s.w, s.h);
    std::vector<Pixel32>& rows = snapshot->mutableRows();
    const int tw = texture.width(), th = texture.height();
    for (int y = 0; y < s.h; ++y) {
        const Pixel32* in = texture.rows().data() + size_t(std::clamp(s.y + y, 0, th - 1)) * size_t(tw);
        Pixel32* out = rows.data() + size_t(y) * size_t(s.w);
        // A region wholly within the width is copied in one go; otherwise each column is clamped,
        // so texels beyond an edge repeat the edge texel.
        if (s.x >= 0 && s.x + s.w <= tw)
            std::copy(in + s.x, in + s.x + s.w, out);
        else
            for (int x = 0; x < s.w; ++x) out[x] = in[std::clamp(s.x + x, 0, tw - 1)];
    }
    return snapshot;
}

}  // namespace

// Makes the copy at once, on the calling thread, unless the form needed now exists. One entry can
// hold both a span image and a texture, made at different times, and its bytes count both. The
// pointer stays valid until that entry is erased, as map nodes do not move.
RenderDevice::Copy* RenderDevice::Cached(const CopyKey& key, bool opaque, Texture& texture, SDL_Rect source,
                                         const Make& make) {
    Copy& copy = copies_[key];
    copy.lastUsed = frame_;
    const bool wantSpans = direct();
    if (HasForm(copy)) return &copy;
    std::vector<Pixel32> pixels = make(texture, source.x, source.y, copy.width, copy.height);
    size_t made = 0;
    if (wantSpans) {
        copy.spans = std::make_shared<SpanImage>(pixels, copy.width, copy.height);
        made = copy.spans->bytes();
    } else {
        copy.texture = MakeTexture(renderer_, pixels, copy.width, copy.height, opaque);
        made = copy.texture ? pixels.size() * sizeof(Pixel32) : 0;
    }
    copy.bytes += made;
    copyBytes_ += made;
    if (copy.spans || copy.texture) return &copy;
    // Nothing could be made, so the empty entry goes; left in place it would be a copy with no
    // picture.
    copies_.erase(key);
    return nullptr;
}

std::map<RenderDevice::CopyKey, RenderDevice::Copy>::iterator RenderDevice::NearestCopy(const CopyKey& key) {
    constexpr int kLow = std::numeric_limits<int>::min();
    const auto& [serial, version, sx, sy, sw, sh, w, h, mirror, turn] = key;
    auto best = copies_.end();
    long long bestScore = std::numeric_limits<long long>::max();
    // Keys sort by source and region first, so starting from the lowest possible size and turn
    // visits the copies of this region in one run, and the first key of another region ends the
    // search.
    for (auto it = copies_.lower_bound({serial, version, sx, sy, sw, sh, kLow, kLow, kLow, kLow}); it != copies_.end();
         ++it) {
        const auto& [s2, v2, x2, y2, w2, h2, cw, ch, m2, t2] = it->first;
        if (std::tie(s2, v2, x2, y2, w2, h2) != std::tie(serial, version, sx, sy, sw, sh)) break;
        // The same mirroring, a turn a few steps off at most: it looks the same for a few frames.
        if (m2 != mirror || std::abs(t2 - turn) > kStandInTurns || !HasForm(it->second)) continue;
        // One step of turn weighs as much as a million pixels of size difference: a copy at the
        // right turn but 300 pixels wider scores 300 and beats one of the right size that is a
        // step off, at 1,000,000.
        const long long score = std::abs(t2 - turn) * 1000000LL + std::abs(cw - w) + std::abs(ch - h);
        if (score < bestScore) {
            bestScore = score;
            best = it;
        }
    }
    return best;
}

void RenderDevice::Install(const CopyKey& key, CopyMaker::Job& job) {
    if (!job.image && job.pixels.empty()) return;  // dropped unmade
    Copy& copy = copies_[key];
    // An entry that already has another size keeps it, since its width and height describe the
    // forms it holds; the job's result is dropped.
    if (copy.width != 0 && (copy.width != job.width || copy.height != job.height)) return;
    copy.width = job.width;
    copy.height = job.height;
    // Carries over the frame the job was last asked for, so the new copy is not taken for one long
    // unused and trimmed straight away.
    copy.lastUsed = std::max(copy.lastUsed, job.lastAsked.load());
    size_t made = 0;
    // Only a form the entry lacks is taken. If Cached made the same copy while the job was
    // running, the job's picture is left out and no bytes are counted twice.
    if (job.image && !copy.spans) {
        copy.spans = std::move(job.image);
        made = copy.spans->bytes();
    } else if (!job.pixels.empty() && !copy.texture) {
        copy.texture = MakeTexture(renderer_, job.pixels, copy.width, copy.height, job.opaque);
        made = copy.texture ? job.pixels.size() * sizeof(Pixel32) : 0;
    }
    copy.bytes += made;
    copyBytes_ += made;
    if (!copy.spans && !copy.texture) copies_.erase(key);
}

void RenderDevice::TakeFinished() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!it->second->done) {
            ++it;
            continue;
        }
        Install(it->first, *it->second);
        // erase returns the following iterator, which keeps the walk valid while entries are
        // removed.
        it = pending_.erase(it);
    }
}

void RenderDevice::FinishCopies() {
    if (maker_) maker_->Finish();
    TakeFinished();
}

bool RenderDevice::DrawCopy(const CopyKey& key, Texture& texture, SDL_Rect source, bool opaque, const Make& make,
                            const Place& place, bool settled, uint32_t tint) {
    // Its own copy, made before or just finished in the background.
    auto drawOwn = [&]() -> std::optional<bool> {
        auto own = copies_.find(key);
        if (own == copies_.end() || !HasForm(own->second)) return std::nullopt;
        own->second.lastUsed = frame_;
        return Draw(own->second, place(own->second, key), tint);
    };
    if (auto drawn = drawOwn()) return *drawn;
    auto pending = pending_.find(key);
    if (pending != pending_.end() && pending->second->done) {
        // The job is installed here rather than at the next BeginFrame, so a picture finished
        // during this frame is used at once.
        Install(key, *pending->second);
        pending_.erase(pending);
        pending = pending_.end();
        if (auto drawn = drawOwn()) return *drawn;
    }
    auto standIn = standIns_ ? NearestCopy(key) : copies_.end();
    if (standIn != copies_.end()) {
        const int w = std::get<6>(key), h = std::get<7>(key), cw = std::get<6>(standIn->first),
                  ch = std::get<7>(standIn->first);
        // The ratio is taken larger over smaller, so shrinking and stretching have the same limit:
        // 100 against 120 is near when kStandInStretch is at least 1.2.
        auto near = [](int a, int b) { return float(std::max(a, b)) <= float(std::min(a, b)) * kStandInStretch; };
        const bool sizeNear = near(w, cw) && near(h, ch);
        // While the size keeps changing a copy near it serves; one of its own is made once it
        // settles, turns, or goes beyond kStandInStretch.
        if ((settled || !sizeNear || std::get<9>(standIn->first) != std::get<9>(key)) &&
            (pending != pending_.end() || pending_.size() < kMostPending)) {
            if (pending != pending_.end()) {
                // Renews the request; Install later takes this frame number as the copy's last
                // use.
                pending->second->lastAsked = frame_;
            } else {
                if (!maker_) maker_ = std::make_unique<CopyMaker>();
                auto job = std::make_shared<CopyMaker::Job>();
                // The job can outlive this call, so it holds its own copy of make and of the
                // texels. The snapshot starts at the region's corner, hence 0, 0 in place of the
                // source position.
                job->make = [make, snapshot = RegionSnapshot(texture, source)](int& madeW, int& madeH) {
                    return make(*snapshot, 0, 0, madeW, madeH);
                };
                job->spans = direct();
                job->opaque = opaque;
                job->lastAsked = frame_;
                // Recorded before Submit, which is given the job by move; pending_ keeps a share
                // of it so that the result can be collected.
                pending = pending_.emplace(key, job).first;
                maker_->Submit(std::move(job));
            }
        }
        if (pending != pending_.end() || sizeNear) {
            standIn->second.lastUsed = frame_;
            return Draw(standIn->second, place(standIn->second, standIn->first), tint);
        }
    }
    Copy* copy = Cached(key, opaque, texture, source, make);
    return copy && Draw(*copy, place(*copy, key), tint);
}

// Uses the span image while direct drawing is possible and the texture otherwise; false means the
// copy has no form that fits.
bool RenderDevice::Draw(Copy& copy, SDL_Rect at, uint32_t tint) {
    if (copy.spans && direct()) return DrawDirect(copy, at, tint);
    if (!copy.texture) return false;
    const SDL_Rect dst = at;
    if (tint == kNoTint) return SDL_RenderCopy(renderer(), copy.texture, nullptr, &dst) == 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(copy.texture, &blend);
    SDL_SetTextureColorMod(copy.texture, uint8_t(tint >> 24), uint8_t(tint >> 16), uint8_t(tint >> 8));
    SDL_SetTextureAlphaMod(copy.texture, uint8_t(tint));
    // An opaque copy is kept with blending off, which would ignore the tint's alpha, so blending
    // is needed for this draw.
    if ((tint & 0xff) != 0xff) SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    const bool drawn = SDL_RenderCopy(renderer(), copy.texture, nullptr, &dst) == 0;
    // The texture is shared by later draws of the same copy, so its blend mode and modulation are
    // put back even when the draw failed.
    SDL_SetTextureBlendMode(copy.texture, blend);
    SDL_SetTextureColorMod(copy.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(copy.texture, 255);
    return drawn;
}

// Only queues the picture; its pixels reach the frame at the next FlushDirect. The clip is read
// now because the renderer's may have changed by then.
bool RenderDevice::DrawDirect(Copy& copy, SDL_Rect at, uint32_t tint) {
    SDL_Rect clip{0, 0, frameSurface_->w, frameSurface_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    // A copy keeps one tinted version, the latest, so drawing it in turn with two tints makes it
    // anew each time.
    if (tint != kNoTint && (!copy.tinted || copy.tintedWith != tint)) {
        const size_t before = copy.tinted ? copy.tinted->bytes() : 0;
        copy.tinted = copy.spans->Tinted(tint);
        copy.tintedWith = tint;
        // If the new version is smaller, the unsigned difference wraps round and so does the
        // addition, which leaves the correct total.
        copy.bytes += copy.tinted->bytes() - before;
        copyBytes_ += copy.tinted->bytes() - before;
    }
    const auto& image = tint == kNoTint ? copy.spans : copy.tinted;
    if (at.w == copy.width && at.h == copy.height)
        composer_.Add(image, at.x, at.y, clip);
    else
        composer_.AddScaled(image, at.x, at.y, at.w, at.h, clip);
    return true;
}

void RenderDevice::FlushDirect() {
    if (composer_.empty()) return;
    SDL_RenderFlush(renderer_);  // what the renderer has queued goes underneath
    composer_.Flush(*frameSurface_);
}

// Draws a region at a whole-pixel size from a copy resampled to that size. False before DrawCopy
// means nothing was drawn: the renderer is not software, the size is empty or above
// maxExactPixels, or a render target would have to be scaled, mirrored or tinted.
bool RenderDevice::CopyExact(Texture& texture, SDL_Rect s, SDL_Rect dst, bool flipX, bool flipY, uint32_t tint) {
    const int width = dst.w, height = dst.h;
    if (!software_ || width <= 0 || height <= 0 || std::int64_t(width) * height > maxExactPixels()) return false;
    const bool opaque = texture.opaque();
    const bool unchanged = s.x == 0 && s.y == 0 && s.w == texture.width() && s.h == texture.height() && s.w == width &&
                           s.h == height && !flipX && !flipY && tint == kNoTint;
    // Drawn as it is: the texture's own device copy serves (and is the only one a render target has).
    if (unchanged && (!direct() || texture.isRenderTarget())) {
        SDL_Texture* own = texture.DeviceTexture(*this);
        if (!own) return false;
        if (opaque) SDL_SetTextureBlendMode(own, SDL_BLENDMODE_NONE);  // no tint, checked above
        SDL_RenderCopy(renderer(), own, nullptr, &dst);
        // Blending goes back on because the texture's own device copy is also used outside this
        // branch.
        if (opaque) SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
        return true;
    }
    if (texture.isRenderTarget()) return false;
    const int mirror = (flipX ? 1 : 0) | (flipY ? 2 : 0);
    const auto [w, h] =
        CopySize({texture.serial(), texture.version(), s.x, s.y, s.w, s.h, mirror}, s.w, s.h, width, height);
    // Serial and version are part of the key, so copies made under an earlier version are no
    // longer found and go once they have been unused long enough.
    CopyKey key{texture.serial(), texture.version(), s.x, s.y, s.w, s.h, w, h, mirror, 0};
    // Everything is captured by value, as the function may run after this call has returned.
    auto make = [s, w = w, h = h, flipX, flipY](const Texture& source, int x, int y, int& madeW, int& madeH) {
        madeW = w;
        madeH = h;
        std::vector<Pixel32> pixels = Resample(source, x, y, s.w, s.h, w, h);
        Mirror(pixels, w, h, flipX, flipY);
        return pixels;
    };
    // A stepped size is centred where the asked one would be; a stand-in fills the rect asked.
    const SDL_Rect at{dst.x + (width - w) / 2, dst.y + (height - h) / 2, w, h};
    auto place = [&](const Copy&, const CopyKey& made) { return made == key ? at : dst; };
    // The copy counts as settled when CopySize gave back the very size asked for.
    return DrawCopy(key, texture, s, opaque, make, place, w == width && h == height, tint);
}

namespace {

// The size on the ladder kSizeStep apart (from the source's own size) nearest `size`.
int LadderSize(int sourceSize, int size, float step) {
    // Whole steps on a logarithmic scale: with a step of 1.1, a source of 100 and a size of 130
    // lie 2.75 steps apart, which rounds to 3 and gives 133.
    const double steps = std::round(std::log(double(size) / sourceSize) / std::log(double(step)));
    return std::max(1, int(std::lround(sourceSize * std::pow(double(step), steps))));
}

}  // namespace

// Gives the asked size, or the nearest ladder size while the picture is changing size, so an
// animation reuses a few copies. Drawn at 100 in one frame and 104 in the next, it gets a ladder
// size; at 104 again in the third, it gets exactly 104.
std::pair<int, int> RenderDevice::CopySize(const SourceKey& source, int sourceWidth, int sourceHeight, int width,
                                           int height) {
    SizesSeen& seen = sizesSeen_[source];
    if (seen.frame != frame_) {
        // The first call in a new frame moves the last frame's sizes to before. If the picture was
        // not drawn in that frame there is nothing to compare with, and the asked size stands.
        seen.before = seen.frame == frame_ - 1 ? std::move(seen.now) : std::vector<std::pair<int, int>>{};
        seen.now.clear();
        seen.frame = frame_;
    }
    const std::pair<int, int> asked{width, height};
    // The asked size is noted, not the stepped one; otherwise a picture that had come to rest
    // would not be recognised in the next frame.
    if (std::find(seen.now.begin(), seen.now.end(), asked) == seen.now.end()) seen.now.push_back(asked);
    const bool changing =
        !seen.before.empty() && std::find(seen.before.begin(), seen.before.end(), asked) == seen.before.end();
    if (!changing) return asked;
    return {LadderSize(sourceWidth, width, kSizeStep), LadderSize(sourceHeight, height, kSizeStep)};
}

bool RenderDevice::CopyTurned(Texture& texture, SDL_Rect s, int width, int height, float degrees, Vec2 centre,
                              uint32_t tint) {
    // Half the usual limit, as the turned picture needs a larger box: a square turned by 45
    // degrees fills one of twice its area.
    if (!software_ || width <= 0 || height <= 0 || std::int64_t(width) * height > maxExactPixels() / 2 ||
        texture.isRenderTarget())
        return false;
    // Angles are first brought to within 180 degrees either way, so 350 and -10 share a turn, then
    // rounded to whole steps of kTurnStep.
    const int turn = int(std::lround(std::remainder(degrees, 360.f) / kTurnStep));
    // Turned draws note their sizes apart from the unturned ones of the same picture.
    constexpr int kTurned = 4;
    // Only whether the size has settled is used here; the key keeps the exact size asked.
    const bool settled = CopySize({texture.serial(), texture.version(), s.x, s.y, s.w, s.h, kTurned}, s.w, s.h, width,
                                  height) == std::pair{width, height};
    CopyKey key{texture.serial(), texture.version(), s.x, s.y, s.w, s.h, width, height, 0, turn};
    auto make = [s, width, height, turn](const Texture& source, int x, int y, int& w, int& h) {
        return ResampleTurned(source, x, y, s.w, s.h, width, height, float(turn) * kTurnStep, w, h);
    };
    // Centred on `centre`; a stand-in of another size is stretched by the ratio of the sizes.
    auto place = [&](const Copy& copy, const CopyKey& made) {
        // The box of a turned copy is larger than the unturned size in its key, so the ratio comes
        // from the key: made for a width of 100 and asked for 110, a box 140 wide is drawn 154
        // wide.
        const float sx = float(width) / float(std::get<6>(made)), sy = float(height) / float(std::get<7>(made));
        const int w = int(std::lround(float(copy.width) * sx)), h = int(std::lround(float(copy.height) * sy));
        return SDL_Rect{int(std::lround(centre.x - float(w) / 2)), int(std::lround(centre.y - float(h) / 2)), w, h};
    };
    // Passed as not opaque whatever the texture is, since the corners around a turned picture must
    // let the background through.
    return DrawCopy(key, texture, s, false, make, place, settled, tint);
}

bool RenderDevice::TrianglesDirect(const Texture* texture, std::span<const SDL_Vertex> vertices,
                                   std::span<const int> indices) {
    if (!direct() || (texture && texture->isRenderTarget())) return false;
    // A texture draws blended; a fill with the renderer's blend mode.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (!texture) SDL_GetRenderDrawBlendMode(renderer_, &mode);
    // Other blend modes are refused before anything is flushed or drawn.
    if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE) return false;
    // The rasteriser writes into the surface at once, so both queues must be empty first: the
    // composer's pictures and then anything the renderer still holds.
    FlushDirect();
    SDL_RenderFlush(renderer_);  // what SDL has queued goes underneath
    SDL_Rect clip{0, 0, frameSurface_->w, frameSurface_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    RasterTriangles(*frameSurface_, clip, texture, vertices, indices, mode == SDL_BLENDMODE_BLEND);
    return true;
}

bool RenderDevice::FillDirect(const SDL_FRect& rect, Pixel32 colour) {
    if (!direct()) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE) return false;
    // Same order as in TrianglesDirect: whatever was drawn earlier has to be in the surface before
    // the fill covers it.
    FlushDirect();
    SDL_RenderFlush(renderer_);  // what SDL has queued goes underneath
    SDL_Rect clip{0, 0, frameSurface_->w, frameSurface_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    FillRectDirect(*frameSurface_, clip, FilledPixels(rect), colour, mode == SDL_BLENDMODE_BLEND);
    return true;
}

// The frame number goes up first, so that in the trimming frame_ - 1 means the frame just drawn.
// Finished jobs are installed before the trim, which then counts their bytes against the budget.
void RenderDevice::BeginFrame(bool standIns) {
    FlushDirect();
    ++frame_;
    standIns_ = standIns;
    if (maker_) maker_->SetFrame(frame_);
    TakeFinished();
    TrimCopies();
}

void RenderDevice::Drop(std::map<CopyKey, Copy>::iterator copy) {
    // The bytes are taken off while the entry still exists; copyBytes_ must stay the sum over the
    // copies.
    copyBytes_ -= copy->second.bytes;
    SDL_DestroyTexture(copy->second.texture);
    copies_.erase(copy);
}

// Drops copies unused for more than kKeepFrames frames, then, if still over budget, the least
// recently used ones. Copies used in the last frame stay even when they alone exceed the budget,
// since they are likely to be drawn again.
void RenderDevice::TrimCopies() {
    std::erase_if(sizesSeen_, [&](const auto& entry) { return entry.second.frame < frame_ - 1; });
    std::vector<std::map<CopyKey, Copy>::iterator> older;  // not drawn in the last frame
    for (auto it = copies_.begin(); it != copies_.end();) {
        // Taken before Drop erases the entry and makes its iterator invalid.
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed > kKeepFrames)
            Drop(it);
        else if (it->second.lastUsed < frame_ - 1)
            older.push_back(it);
        it = next;
    }
    const size_t budget = copyBudget();
    if (copyBytes_ <= budget) return;
    // Oldest first. Dropping one entry leaves the stored iterators to the others valid, as it is a
    // map.
    std::sort(older.begin(), older.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : older) {
        if (copyBytes_ <= budget) break;
        Drop(it);
    }
}

}  // namespace rumbler
