/*
 * Builds a looping tween sequence that carries the hand from one marker to another. Start finds
 * the three children, re-anchors the first marker to the centre, then chains a jump to the start,
 * a tilt, a slide and a return to upright.
 */
#include "tutorial/guide/start_teach_hand_anim.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_builders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
}  // namespace

// "pos_1" is authored against the canvas's left edge; from the centre it lies half the canvas's
// width further left.
void StartTeachHandAnim::Start() {
    GameObject& self = gameObject();
    pos1 = Ref<RectTransform>(self.ComponentAt<RectTransform>("pos_1"));
    pos2 = Ref<RectTransform>(self.ComponentAt<RectTransform>("pos_2"));
    handAnim = Ref<RectTransform>(self.ComponentAt<RectTransform>("hand"));
    RectTransform* from = pos1.get();
    RectTransform* to = pos2.get();
    RectTransform* hand = handAnim.get();
    if (!from || !to || !hand) return;
    from->SetAnchors(kCentre, kCentre);
    const Canvas* root = Canvas::RootCanvasOf(self);
    const float width = root ? root->Size().x : 0;
    // On a canvas 1920 wide, an x of 300 becomes 300 - 960 = -660. Without a root canvas the width
    // is 0 and x stays unchanged.
    from->anchoredPosition.x -= 0.5f * width;

    GameObject& handObject = hand->gameObject();
    Ref<RectTransform> handRef(hand);
    // Both points are copied here, so moving a marker afterwards does not alter the running
    // gesture.
    const Vec2 start = from->anchoredPosition, end = to->anchoredPosition;
    auto get = [handRef] { return handRef ? handRef->anchoredPosition : Vec2{}; };
    auto set = [handRef](Vec2 p) {
        if (RectTransform* r = handRef.get()) r->anchoredPosition = p;
    };
    gesture_ = tween::NewSequence(&handObject);
    // Puts the hand on the first point before it tilts, wherever the scene had placed it.
    gesture_.AppendCallback([set, start] { set(start); })
        .Append(tween::RotateLocal(handObject, kTiltDegrees, kTiltSeconds))
        .Append(tween::Vec2To(&handObject, get, set, end, kSlideSeconds))
        .Append(tween::RotateLocal(handObject, 0, kTiltSeconds));
    gesture_.SetLoops(-1, LoopType::Restart);
}

void RegisterStartTeachHandAnim() {
    RegisterComponent<StartTeachHandAnim>("StartTeachHandAnim");
}

}  // namespace rumbler
