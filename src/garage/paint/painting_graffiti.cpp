/*
 * Turns pointer and keyboard input into strokes on a PaintLayer and shows the result in a
 * RawImage. Enabling the layer runs Init, then Load, which takes the saved texture or a blank one.
 * After that Update drives each stroke as BeginStroke, MoveBrush per frame and EndStroke; stroke_
 * tells whether one is running, and lastPos links one brush position to the next. Pointer and
 * Space key share these two fields.
 */
#include "garage/paint/painting_graffiti.h"

#include <algorithm>

#include "core/state/game_manager.h"
#include "core/textures/texture_manager.h"
#include "garage/paint/save_graffiti.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {
// The pointer that moves the brush: the mouse on a desktop, the first finger elsewhere (the one
// GameManager answers for).
int BrushPointer() {
    const Input& in = Engine::Current().input;
    if (in.deviceKind() == DeviceKind::Desktop) return kMousePointerId;
    return in.touchCount() > 0 ? in.GetTouch(0).fingerId : kMousePointerId;
}
}  // namespace

void PaintingGraffiti::Init() {
    if (isInit) return;
    isInit = true;
    mainImage = Ref<RawImage>(gameObject().GetComponent<RawImage>());
    mainRect = Ref<RectTransform>(gameObject().GetComponent<RectTransform>());
    if (GameObject* shell = gameObject().parent())
        saveGraffiti = Ref<SaveGraffiti>(shell->GetComponent<SaveGraffiti>());
}

void PaintingGraffiti::OnEnable() {
    Init();
    Load();
}

// The last saved painting of this shell, or a blank layer of the layer's size.
void PaintingGraffiti::Load() {
    RectTransform* rect = mainRect.get();
    const int width = rect ? static_cast<int>(rect->sizeDelta.x) : 0,
              height = rect ? static_cast<int>(rect->sizeDelta.y) : 0;
    SaveGraffiti* shell = saveGraffiti.get();
    std::shared_ptr<Texture> saved = shell && !shell->saveName.empty()
                                         ? TextureManager::Main().ReadTextureChecked(shell->saveName, width, height)
                                         : nullptr;
    if (saved)
        layer.SetTexture(std::move(saved));
    else
        layer.MakeBlank(width, height);
    // A press still held when the layer reloads must not go on as a line across the new texture.
    lastPos = {};
    stroke_ = false;
    Show();
}

void PaintingGraffiti::Show() {
    // The image keeps its own pointer, so a new texture has to be handed over after Load.
    if (RawImage* image = mainImage.get()) image->texture = layer.texture();
}

Vec2 PaintingGraffiti::TexturePosition(Vec2 screenPixel) const {
    const RectTransform* rect = mainRect.get();
    if (!rect) return {};
    const UiRect r = rect->rect();
    // Moves the origin to the lower left corner: with r.min at (-200, -100), local (0, 0) becomes
    // (200, 100).
    return rect->ScreenToLocal(screenPixel) - r.min;
}

void PaintingGraffiti::OnPointerEnter(const PointerEvent& e) {
    pointersIn_.insert(e.pointerId);
}
void PaintingGraffiti::OnPointerExit(const PointerEvent& e) {
    pointersIn_.erase(e.pointerId);
}

void PaintingGraffiti::Update() {
    GameManager& game = GameManager::Main();
    const Input& in = Engine::Current().input;
    if (in.GetKeyDown(Key::Z)) Revocation();
    if (in.GetKeyDown(Key::C)) ClearAll();
    // Handled before the handIn test, so letting go outside the layer ends the stroke too.
    if (game.GetClickUp()) {
        Log::Info("玩家在绘画中抬起了手指");
        EndStroke();
    }
    KeyboardBrush();
    handIn = pointersIn_.count(BrushPointer()) > 0;
    if (!handIn) return;
    // A stroke starts only if the press begins over the layer; a pointer dragged in while pressed
    // paints nothing. One that leaves and comes back goes on from lastPos.
    if (game.GetClick()) BeginStroke();
    if (stroke_ && game.GetClickAlways()) MoveBrush(TexturePosition(game.GetNumPos()));
}

void PaintingGraffiti::KeyboardBrush() {
    const Input& in = Engine::Current().input;
    const std::shared_ptr<Texture>& texture = layer.texture();
    if (!texture || !(in.GetKey(Key::Space) || in.GetKeyUp(Key::Space))) return;
    const Vec2 size{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // A negative x means not used yet: the brush starts in the middle, and later strokes go on
    // from where it stopped.
    if (keyBrush_.x < 0) keyBrush_ = size * 0.5f;
    if (in.GetKeyUp(Key::Space)) {
        EndStroke();
        return;
    }
    const float step = kKeyBrushSpeed * static_cast<float>(Engine::Current().time.unscaledDeltaTime);
    // A key test counts as 1 or 0, so opposite arrows cancel out; at 0.02 s a frame the brush
    // moves 10 pixels. The lower bound 1 keeps it away from (0, 0), which MoveBrush takes for no
    // previous position.
    keyBrush_.x = std::clamp(keyBrush_.x + step * (in.GetKey(Key::Right) - in.GetKey(Key::Left)), 1.f, size.x - 1);
    keyBrush_.y = std::clamp(keyBrush_.y + step * (in.GetKey(Key::Up) - in.GetKey(Key::Down)), 1.f, size.y - 1);
    if (in.GetKeyDown(Key::Space)) BeginStroke();
    if (stroke_) MoveBrush(keyBrush_);
    // The arrows steer the brush now, not the focus.
    for (Key arrow : {Key::Left, Key::Right, Key::Up, Key::Down}) Engine::Current().input.ConsumeKeyDown(arrow);
}

void PaintingGraffiti::BeginStroke() {
    layer.BeginStep();
    lastPos = {};
    stroke_ = true;
}

void PaintingGraffiti::EndStroke() {
    lastPos = {};
    stroke_ = false;
}

void PaintingGraffiti::MoveBrush(Vec2 p) {
    layer.color = ToPixel(color);
    layer.radius = std::max(radius, 2);
    // A move no longer than the stamp spacing needs just one disc: with radius 5 that is 5 / 2 = 2
    // pixels.
    if (lastPos == Vec2{} || (p - lastPos).Length() <= static_cast<float>(layer.radius / 2)) {
        Log::Debug("绘制点");
        layer.Stamp(static_cast<int>(p.x), static_cast<int>(p.y));
    } else {
        Log::Debug("绘制线");
        layer.Line(static_cast<int>(lastPos.x), static_cast<int>(lastPos.y), static_cast<int>(p.x),
                   static_cast<int>(p.y));
    }
    lastPos = p;
}

void PaintingGraffiti::Revocation() {
    layer.Revocation();
}
void PaintingGraffiti::ClearAll() {
    layer.ClearAll();
}

void RegisterPaintingGraffiti() {
    RegisterComponent<PaintingGraffiti>(
        "PaintingGraffiti", {Field("color", &PaintingGraffiti::color), Field("radius", &PaintingGraffiti::radius)});
}

}  // namespace rumbler
