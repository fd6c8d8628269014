/*
 * Turns anchors, pivot, offsets and the object's pose into a rectangle and the matrices between
 * element and screen. The geometry readers go through Refresh, which brings the parent up to date
 * first, compares the current inputs with those of the last computation and recomputes only on a
 * difference. Each computation takes a new stamp, and children notice a changed parent by that
 * stamp.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/canvas.h"

namespace rumbler {

namespace {
// One counter serves all elements, so a stamp is not shared by two computations, even those of
// different parents.
unsigned long long g_layoutStamp = 0;

// The screen in canvas units, centred like a canvas's own rectangle.
void ScreenFrame(const GameObject& object, UiRect& rect, UiMatrix& matrix) {
    // On a 1920x1080 screen at scale 2 the rectangle starts at (-480, -270) and is 960x540. The
    // matrix doubles that corner and adds (960, 540), which gives pixel (0, 0).
    Canvas* canvas = Canvas::RootCanvasOf(object);
    float scale = canvas ? canvas->ScaleFactor() : 1.f;
    Vec2 screen = Canvas::ScreenSize();
    rect = {screen / scale * -0.5f, screen / scale};
    matrix = UiMatrix::Translation(screen * 0.5f) * UiMatrix::Scale({scale, scale});
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Inputs RectTransform::CurrentInputs(const RectTransform* parent) const {
    Inputs in{anchorMin, anchorMax,
              pivot,     anchoredPosition,
              sizeDelta, transform().poseVersion(),
              parent,    parent ? parent->stamp_ : 0,
              {},        0};
    // With a parent, a change of screen size or scale arrives through the parent's stamp, so both
    // stay at zero here.
    if (!parent) {
        Canvas* canvas = Canvas::RootCanvasOf(gameObject());
        in.screen = Canvas::ScreenSize();
        in.scale = canvas ? canvas->ScaleFactor() : 1.f;
    }
    return in;
}

void RectTransform::Refresh() const {
    const RectTransform* parent = gameObject().GetComponent<Canvas>() ? nullptr : parentRect();
    // The parent must be current before its stamp is read, or this element would compare against
    // an outdated layout.
    if (parent) parent->Refresh();
    Inputs now = CurrentInputs(parent);
    if (valid_ && now == inputs_) return;
    inputs_ = now;
    Compute(parent);
    inverse_ = matrix_.Inverse();
    stamp_ = ++g_layoutStamp;
    valid_ = true;
}

void RectTransform::Compute(const RectTransform* parent) const {
    if (gameObject().GetComponent<Canvas>()) {
        ScreenFrame(gameObject(), rect_, matrix_);
        return;
    }
    UiRect parentRect;
    UiMatrix parentMatrix;
    if (parent) {
        parentRect = parent->rect_;
        parentMatrix = parent->matrix_;
    } else {
        ScreenFrame(gameObject(), parentRect, parentMatrix);
    }
    // Example for x: a parent from -400 with width 800 and anchors 0.25 and 0.75 gives -200 and
    // 200, a span of 400. A sizeDelta of -20 makes the width 380, and with pivot 0.5 the own
    // rectangle starts at -190.
    Vec2 lo{parentRect.min.x + parentRect.size.x * anchorMin.x, parentRect.min.y + parentRect.size.y * anchorMin.y};
    Vec2 hi{parentRect.min.x + parentRect.size.x * anchorMax.x, parentRect.min.y + parentRect.size.y * anchorMax.y};
    Vec2 span = hi - lo;
    Vec2 size = span + sizeDelta;
    Vec2 anchorPoint{lo.x + span.x * pivot.x, lo.y + span.y * pivot.y};
    Vec2 place = anchorPoint + anchoredPosition + transform().localPosition().xy();
    rect_ = {{-size.x * pivot.x, -size.y * pivot.y}, size};
    Vec3 s = transform().localScale();
    // Read from the right: a point is scaled and rotated about the pivot, moved to its place in
    // the parent, then taken to the screen.
    matrix_ = parentMatrix * UiMatrix::Translation(place) * UiMatrix::Rotation(transform().localRotation()) *
              UiMatrix::Scale({s.x, s.y});
}

UiRect RectTransform::rect() const {
    Refresh();
    return rect_;
}

const UiMatrix& RectTransform::localToScreen() const {
    Refresh();
    return matrix_;
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    Refresh();
    return inverse_.Apply(pixel);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    Refresh();
    Vec2 lo = rect_.min, hi = rect_.max();
    return {matrix_.Apply(lo), matrix_.Apply({lo.x, hi.y}), matrix_.Apply(hi), matrix_.Apply({hi.x, lo.y})};
}

ScreenRect RectTransform::GetScreenRect() const {
    auto corners = GetWorldCorners();
    // Rotation or negative scale can make any corner the lowest, so all four are compared.
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RegisterRectTransform() {
    RegisterComponent<RectTransform>(
        "RectTransform",
        {Field("anchorMin", &RectTransform::anchorMin), Field("anchorMax", &RectTransform::anchorMax),
         Field("pivot", &RectTransform::pivot), Field("anchoredPosition", &RectTransform::anchoredPosition),
         Field("sizeDelta", &RectTransform::sizeDelta)});
}

}  // namespace rumbler
