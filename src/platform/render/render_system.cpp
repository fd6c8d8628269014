/*
 * Draws a frame from a snapshot of the world: the enabled cameras, renderers and masks are
 * gathered and sorted once, and each camera then walks the same sorted list. Render clears the
 * screen where needed, loads art ahead, draws the cameras from the lowest depth up and paints the
 * overlays last. RenderCamera sends one camera down the same path with a snapshot of its own. Both
 * do nothing until SetDevice has supplied a device.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/art_library.h"
#include "platform/render/camera.h"
#include "platform/render/device_painter.h"
#include "platform/render/draw_context.h"
#include "platform/render/render_device.h"
#include "platform/render/renderer.h"
#include "platform/render/screen_overlays.h"
#include "platform/render/sorting_offset.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/text_cache.h"

namespace rumbler {

namespace {

// Borrowed pointers, gathered afresh for each Render or RenderCamera call; they must not outlive
// the components they point at.
struct SceneContents {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;  // in draw order
    std::vector<SpriteMask*> masks;
};

// What SortingOffset components add to the renderers below them.
using Offsets = std::unordered_map<const Renderer*, int>;

// A missing entry starts at 0 and offsets add up: a renderer below one of 10 and another of 5 gets
// 15.
void AddOffset(const SortingOffset& so, Offsets& offsets) {
    for (const Renderer* r : so.gameObject().GetComponentsInChildren<Renderer>()) offsets[r] += so.offset;
}

int EffectiveOrder(const Renderer& r, const Offsets& offsets) {
    if (offsets.empty()) return r.sortingOrder;
    auto it = offsets.find(&r);
    return it == offsets.end() ? r.sortingOrder : r.sortingOrder + it->second;
}

SceneContents Collect(const World& world) {
    SceneContents s;
    Offsets offsets;
    for (Component* c : world.liveComponents()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* r = dynamic_cast<Renderer*>(c))
            s.renderers.push_back(r);
        else if (auto* cam = dynamic_cast<Camera*>(c))
            s.cameras.push_back(cam);
        else if (auto* m = dynamic_cast<SpriteMask*>(c))
            s.masks.push_back(m);
        else if (auto* so = dynamic_cast<SortingOffset*>(c); so && so->offset != 0)
            AddOffset(*so, offsets);
    }
    // Sort keys are worked out once per renderer, so comparisons repeat neither the offset lookup
    // nor the position.
    struct Keyed {
        int order;
        float z;
        unsigned long long index;
        Renderer* r;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(s.renderers.size());
    for (Renderer* r : s.renderers)
        keyed.push_back({EffectiveOrder(*r, offsets), r->transform().position().z, r->creationIndex(), r});
    // With (order, z) of (1, 9), (0, 2) and (0, 5) the drawing order is (0, 5), (0, 2), (1, 9).
    // The creation index settles full ties, so equal renderers don't swap places between frames
    // although std::sort is unstable.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.index < b.index;
    });
    for (size_t i = 0; i < keyed.size(); ++i) s.renderers[i] = keyed[i].r;
    // Depth is the only key here, so the sort must be stable to keep cameras of equal depth in the
    // world's order.
    std::stable_sort(s.cameras.begin(), s.cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return s;
}

// Box overlap with touching edges counted as visible: for centre 0 and half width 5, a renderer
// spanning 5 to 7 is drawn. One that reports no bounds is never culled.
bool Visible(const Renderer& r, Vec2 center, Vec2 half) {
    Vec2 lo, hi;
    if (!r.WorldBounds(lo, hi)) return true;
    return hi.x >= center.x - half.x && lo.x <= center.x + half.x && hi.y >= center.y - half.y &&
           lo.y <= center.y + half.y;
}

void DrawCamera(RenderDevice& device, Camera& camera, const SceneContents& scene, RenderSystem::Stats& stats) {
    SDL_Texture* target = camera.targetTexture ? camera.targetTexture->Target(device) : nullptr;
    // A null target means the frame target to UseTarget, so going on would draw this camera's
    // picture on the screen.
    if (camera.targetTexture && !target) return;
    device.UseTarget(target);
    Vec2 size =
        target ? Vec2{float(camera.targetTexture->width()), float(camera.targetTexture->height())} : device.frameSize();
    DrawContext context{device, camera.View(size), {}};
    const ScreenRect& px = context.view.pixels;
    // The view measures y from the bottom, SDL from the top: in a target 1080 high, a view at y 0
    // with height 540 gets clip y 540.
    SDL_Rect clip{int(std::lround(px.x)), int(std::lround(size.y - px.y - px.height)), int(std::lround(px.width)),
                  int(std::lround(px.height))};
    // Must follow UseTarget, which resets the clip.
    SDL_RenderSetClipRect(device.renderer(), &clip);
    if (camera.clearBackground) {
        Pixel32 bg = ToPixel(camera.backgroundColor);
        // Set before FillDirect, which follows the renderer's blend mode: the background then
        // replaces the old pixels, alpha included, instead of mixing with them.
        SDL_SetRenderDrawBlendMode(device.renderer(), SDL_BLENDMODE_NONE);
        const SDL_FRect all{float(clip.x), float(clip.y), float(clip.w), float(clip.h)};
        if (!device.FillDirect(all, bg)) {
            SDL_SetRenderDrawColor(device.renderer(), bg.r, bg.g, bg.b, bg.a);
            SDL_RenderFillRect(device.renderer(), &clip);
        }
        SDL_SetRenderDrawBlendMode(device.renderer(), SDL_BLENDMODE_BLEND);
    }
    for (SpriteMask* m : scene.masks)
        if (camera.Draws(m->gameObject().layer())) context.masks.push_back(m->WorldShape());
    Vec2 half = context.view.HalfExtents();
    for (Renderer* r : scene.renderers) {
        if (!camera.Draws(r->gameObject().layer())) continue;
        if (!Visible(*r, context.view.center, half)) {
            ++stats.culled;
            continue;
        }
        r->Draw(context);
        ++stats.drawn;
    }
    ++stats.cameras;
    device.UseTarget(nullptr);
}

// Rasterises at once the art this frame's cameras are about to load one by one.
void PrefetchArt(RenderDevice& device, const SceneContents& scene) {
    std::vector<ArtLibrary::Request> wanted;
    for (Camera* camera : scene.cameras) {
        const Vec2 size = camera->targetTexture
                              ? Vec2{float(camera->targetTexture->width()), float(camera->targetTexture->height())}
                              : device.frameSize();
        const float ppu = camera->View(size).pixelsPerUnit();
        // Only layers are checked, not visibility, so art for renderers outside the view is
        // requested too.
        for (Renderer* r : scene.renderers)
            if (camera->Draws(r->gameObject().layer())) r->WantArt(ppu, wanted);
    }
    if (auto* overlays = Engine::Current().FindSystem<ScreenOverlays>()) overlays->WantArt(wanted);
    if (!wanted.empty()) ArtLibrary::Get().Prefetch(wanted);
}

// The first screen camera clears the whole screen, so clearing it before is wasted work.
bool CoversScreen(const SceneContents& scene) {
    // Cameras are already sorted by depth, so the first without a target texture is the first to
    // draw on the screen, and it alone decides.
    for (Camera* c : scene.cameras) {
        if (c->targetTexture) continue;
        return c->clearBackground && c->backgroundColor.a >= 1 && c->viewportPosition == Vec2{0, 0} &&
               c->viewportSize.x >= 1 && c->viewportSize.y >= 1;
    }
    return false;
}

}  // namespace

// Defined here because destroying painter_ needs the complete DevicePainter, which the header only
// declares.
RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetDevice(RenderDevice* device) {
    device_ = device;
    painter_ = device ? std::make_unique<DevicePainter>(*device) : nullptr;
    if (!device) return;
    // Made now, not while the engine walks its systems during Render.
    Engine::Current().System<ScreenOverlays>();
    // Hooks run last, when the device, painter and overlays already exist, and again on every call
    // with a device.
    for (auto& install : AppHooks::Get().onRenderDevice) install(Engine::Current());
}

Vec2 RenderSystem::screenSize() const {
    return device_ ? device_->frameSize() : Vec2{};
}

void RenderSystem::Render() {
    if (!device_) return;
    Engine& engine = Engine::Current();
    // Returns before the stats are reset, so lastFrame() still describes the last frame drawn.
    if (!engine.drawThisFrame) return;
    stats_ = {};
    device_->BeginFrame(!engine.exactFrame);
    TextCache::Get().Trim(engine.time.unscaledTime);
    device_->UseTarget(nullptr);
    SceneContents scene = Collect(engine.world);
    if (!CoversScreen(scene)) {
        SDL_SetRenderDrawColor(device_->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(device_->renderer());
    }
    PrefetchArt(*device_, scene);
    for (Camera* camera : scene.cameras) DrawCamera(*device_, *camera, scene, stats_);
    device_->UseTarget(nullptr);
    painter_->Begin();
    if (auto* overlays = engine.FindSystem<ScreenOverlays>()) overlays->PaintAll(*painter_);
    device_->UseTarget(nullptr);
    ArtLibrary::Get().ForgetUnused();
}

// Draws the camera even if it is disabled, and leaves lastFrame() untouched.
void RenderSystem::RenderCamera(Camera& camera) {
    if (!device_) return;
    SceneContents scene = Collect(Engine::Current().world);
    Stats ignored;
    DrawCamera(*device_, camera, scene, ignored);
}

}  // namespace rumbler
