// The motion helper's camera zoom, growing activation lists, sprite sizing and opaque crop.
#include <algorithm>

#include "core/motion/unit_manager.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_art.h"

namespace rumbler {

namespace {
constexpr double kMinimumDuration = 0.1;  // seconds
constexpr float kOpaque = 0.95f;          // alpha above which a pixel counts as content
constexpr int kScanRowsPerFrame = 100;    // the crop yields a frame after this many rows or columns
}  // namespace

// Zooms in a straight line from the size the camera has at the call. From 5 to 3 over 2 s, the
// step at 0.5 s has ratio 0.25 and sets 4.5. A time of zero or less becomes 0.1 s, so the ratio
// never divides by zero.
void UnitManager::DoCameraSize(Camera& camera, float size, double time) {
    Ref<Camera> target(&camera);
    const float from = camera.orthographicSize;
    const double start = Now();
    const double duration = std::max(time, kMinimumDuration);
    auto zoom = [=, this] {
        Camera* c = target.get();
        if (!c) return true;
        const double ratio = (Now() - start) / duration;
        // The first step past the end writes the exact target, since frames rarely land on ratio
        // 1.
        c->orthographicSize = ratio <= 1 ? from + (size - from) * static_cast<float>(ratio) : size;
        return ratio > 1;
    };
    StartMotion(camera.gameObject(), zoom, false);
}

// Item i starts after i × time, just as the one before it is due to finish growing: with 0.5 s the
// starts are 0, 0.5 and 1.0 s.
void UnitManager::SetActiveScaleList(double time, std::vector<GameObject*> list) {
    for (size_t i = 0; i < list.size(); ++i) {
        Ref<GameObject> target(list[i]);
        auto grow = [target, time] {
            GameObject* o = target.get();
            if (!o) return;
            // Shrunk before it is activated, so the object is not seen at full size first.
            o->transform().SetLocalScale({0, 0, 0});
            o->SetActive(true);
            tween::Scale(*o, 1.0f, time);
        };
        if (i == 0)
            grow();
        else
            Wait(time * static_cast<double>(i), grow);
    }
}

// Fits the rectangle to the sprite's proportions and keeps its current longer side. A 100 × 60
// rectangle given a 50 × 200 sprite becomes 25 × 100. The longer side is still 100 afterwards, so
// repeated calls do not shrink it. If the sprite's size cannot be found, the sprite is still set
// and the rectangle stays as it was.
void UnitManager::SetMinSizeSprite(Image& show, const std::string& sprite) {
    RectTransform* rt = show.rectTransform();
    show.sprite = sprite;
    UiArt& art = Engine::Current().System<UiArt>();
    if (!rt || !art.findSprite || !art.spriteSize) return;
    const Sprite* found = art.findSprite(sprite);
    if (!found) return;
    Vec2 natural = art.spriteSize(*found);
    if (natural.x <= 0 || natural.y <= 0) return;
    float longer = std::max(rt->sizeDelta.x, rt->sizeDelta.y);
    rt->sizeDelta = natural.x > natural.y ? Vec2{longer, longer * natural.y / natural.x}
                                          : Vec2{longer * natural.x / natural.y, longer};
}

// The crop's progress between frames: four passes (minY, maxY, minX, maxX), each scanning lines
// from one edge until a line holds an opaque pixel.
struct UnitManager::CropState {
    std::shared_ptr<Texture> texture;
    std::function<void(std::shared_ptr<Texture>)> action;
    int bounds[4] = {0, 0, 0, 0};
    int pass = 0;
    int index = 0;
    // Tells a pass resumed after a yield from a new one; without it a resumed pass would start
    // again at its edge.
    bool passStarted = false;

    bool rows() const { return pass < 2; }
    bool forward() const { return pass % 2 == 0; }
    int limit() const { return rows() ? texture->height() : texture->width(); }
    // Indices equal to the size read the clamped edge pixel, as the scan includes them.
    bool LineHasOpaque(int line) const {
        int across = rows() ? texture->width() : texture->height();
        for (int i = 0; i <= across; ++i) {
            Color c = rows() ? texture->GetPixel(i, line) : texture->GetPixel(line, i);
            if (c.a > kOpaque) return true;
        }
        return false;
    }
};

// A null texture returns without calling the action. When both sides are under 100 pixels the scan
// never yields, so the action runs before this call returns.
void UnitManager::GetMinTexture(std::shared_ptr<Texture> texture,
                                std::function<void(std::shared_ptr<Texture>)> action) {
    if (!texture) return;
    auto state = std::make_shared<CropState>();
    state->texture = std::move(texture);
    state->action = std::move(action);
    // The far bounds start at the full size, so a texture with no opaque pixel comes back as a
    // full-size copy.
    state->bounds[1] = state->texture->height();
    state->bounds[3] = state->texture->width();
    CropStep(state);
}

void UnitManager::CropStep(std::shared_ptr<CropState> state) {
    for (; state->pass < 4; ++state->pass, state->passStarted = false) {
        if (!state->passStarted) {
            state->index = state->forward() ? 0 : state->limit();
            state->passStarted = true;
        }
        const int step = state->forward() ? 1 : -1;
        for (; state->forward() ? state->index <= state->limit() : state->index >= 0; state->index += step) {
            if (state->LineHasOpaque(state->index)) {
                // The far bounds are exclusive, so the last opaque row and column are kept.
                state->bounds[state->pass] = state->forward() ? state->index : state->index + 1;
                break;
            }
            if (state->index != 0 && state->index % kScanRowsPerFrame == 0) {
                // The return skips the loop's own increment. Without this step the resumed scan
                // would meet the same multiple of 100 and yield on it again without end.
                state->index += step;
                Wait([this, state] { CropStep(state); });
                return;
            }
        }
    }
    const int minY = state->bounds[0], maxY = state->bounds[1], minX = state->bounds[2], maxX = state->bounds[3];
    auto cropped = std::make_shared<Texture>(std::max(maxX - minX, 0), std::max(maxY - minY, 0));
    // Only the scan is spread over frames; this copy runs in one go.
    for (int x = minX; x < maxX; ++x)
        for (int y = minY; y < maxY; ++y) cropped->SetPixel(x - minX, y - minY, state->texture->GetPixel(x, y));
    cropped->Apply();
    state->action(cropped);
}

}  // namespace rumbler
