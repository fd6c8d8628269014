/*
 * Scrolls a content rect by writing its anchoredPosition, from drags and from the glide after
 * release. Pointer positions and both boxes are brought into the space of the content's parent,
 * where they can be compared and added to that position. Drags and glides alike end in
 * MoveContent, which filters the axes and applies the limits. LateUpdate measures the speed during
 * a drag and uses it up afterwards.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {

struct Box {
    Vec2 lo, hi;
};

// `rt`'s rectangle seen from the space whose local → screen map is `space`.
Box BoxIn(const RectTransform& rt, const UiMatrix& space) {
    // Going through screen pixels lets the two rects sit anywhere in the hierarchy.
    UiMatrix toSpace = space.Inverse() * rt.localToScreen();
    UiRect r = rt.rect();
    Vec2 corners[] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
    Box b{toSpace.Apply(corners[0]), toSpace.Apply(corners[0])};
    for (Vec2 c : corners) {
        Vec2 p = toSpace.Apply(c);
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
    }
    return b;
}

// Keeps [lo, hi] covering [viewLo, viewHi]; a shorter span rests at `restAtLow`'s end.
float AxisCorrection(float lo, float hi, float viewLo, float viewHi, bool restAtLow) {
    // With a view of 0 to 100, content at 20 to 320 returns -20 and content at -250 to 50 returns
    // 50. Short content at 10 to 60 returns -10 when resting low and 40 when resting high.
    if (hi - lo <= viewHi - viewLo) return restAtLow ? viewLo - lo : viewHi - hi;
    if (lo > viewLo) return viewLo - lo;
    if (hi < viewHi) return viewHi - hi;
    return 0;
}

UiMatrix ParentSpace(const RectTransform& rt) {
    RectTransform* parent = rt.parentRect();
    return parent ? parent->localToScreen() : UiMatrix{};
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

Vec2 ScrollRect::ContentParentPoint(Vec2 pixel) const {
    return ParentSpace(*content.get()).Inverse().Apply(pixel);
}

Vec2 ScrollRect::LimitCorrection() const {
    RectTransform* c = content.get();
    RectTransform* v = Viewport();
    if (!c || !v || movementType == ScrollMovement::Unrestricted) return {};
    UiMatrix space = ParentSpace(*c);
    Box cb = BoxIn(*c, space), vb = BoxIn(*v, space);
    // Screen y grows upwards, so short content rests at the low end for left and at the high end
    // for top.
    return {horizontal ? AxisCorrection(cb.lo.x, cb.hi.x, vb.lo.x, vb.hi.x, true) : 0.f,
            vertical ? AxisCorrection(cb.lo.y, cb.hi.y, vb.lo.y, vb.hi.y, false) : 0.f};
}

void ScrollRect::MoveContent(Vec2 anchored) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) anchored.x = c->anchoredPosition.x;
    if (!vertical) anchored.y = c->anchoredPosition.y;
    c->anchoredPosition = anchored;
    // The limits are measured from the laid-out content, so the new position has to be written
    // first. A correction stops the glide on its own axis only.
    Vec2 fix = LimitCorrection();
    c->anchoredPosition += fix;
    if (fix.x != 0) velocity.x = 0;
    if (fix.y != 0) velocity.y = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (!content.get()) return;
    dragging_ = true;
    velocity = {};
    // From the press, so the distance travelled before the drag threshold counts too.
    pointerStart_ = ContentParentPoint(e.pressPosition);
    contentStart_ = content->anchoredPosition;
    MoveContent(contentStart_ + ContentParentPoint(e.position) - pointerStart_);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!dragging_ || !content.get()) return;
    // Counted from the start of the drag, not added up per frame: after overshooting a limit, the
    // pointer must come back the same distance before the content follows.
    MoveContent(contentStart_ + ContentParentPoint(e.position) - pointerStart_);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Unscaled: menus scroll while the game is paused.
    float dt = static_cast<float>(Engine::Current().time.unscaledDeltaTime);
    if (dt <= 0) return;
    if (dragging_) {
        Vec2 now = (c->anchoredPosition - previous_) / dt;
        // At 60 frames per second a sixth of the difference is taken over each frame, which
        // smooths uneven pointer movement.
        velocity = Lerp(velocity, now, std::min(1.f, dt * 10));
    } else if (inertia && velocity != Vec2{}) {
        // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is 135
        // after one second, however many frames that took.
        velocity = velocity * std::pow(decelerationRate, dt);
        if (velocity.Length() < 1) velocity = {};
        MoveContent(c->anchoredPosition + velocity * dt);
    } else {
        velocity = {};
        // Resting content is limited again too, since its size or the viewport may have changed.
        MoveContent(c->anchoredPosition);
    }
    previous_ = c->anchoredPosition;
}

void RegisterScrollRect() {
    RegisterComponent<ScrollRect>(
        "ScrollRect", {Field("content", &ScrollRect::content), Field("viewport", &ScrollRect::viewport),
                       Field("horizontal", &ScrollRect::horizontal), Field("vertical", &ScrollRect::vertical),
                       Field("movementType", &ScrollRect::movementType), Field("inertia", &ScrollRect::inertia),
                       Field("decelerationRate", &ScrollRect::decelerationRate)});
}

}  // namespace rumbler
