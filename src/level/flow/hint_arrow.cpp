/*
 * Shows its child pictures between two events and bounces them meanwhile. `phase_` only moves
 * forward, so a repeated show event cannot start a second bounce, and a finished hint does not
 * come back. Start hides the pictures first, then either ends the hint at once for a level it does
 * not teach or registers its events.
 */
#include "level/flow/hint_arrow.h"

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/tween/transform_tweens.h"

namespace rumbler {
namespace {

constexpr float kBounceHeight = 0.25f;  // world units
constexpr double kBounceSeconds = 0.45;

}  // namespace

void HintArrow::Start() {
    SetChildrenShown(false);
    if (onlyLevel != 0 && GameManager::Main().selectLevel != onlyLevel) {
        phase_ = Phase::Done;
        return;
    }
    auto& bus = EventSystemManager::Main();
    // With an empty `hideOn` no handler is registered, and the hint stays up once shown.
    if (!hideOn.empty()) bus.AddEvent(&gameObject(), hideOn, [this] { Hide(); });
    if (showOn.empty())
        Show();
    else
        bus.AddEvent(&gameObject(), showOn, [this] { Show(); });
}

void HintArrow::Show() {
    if (phase_ != Phase::Waiting) return;
    phase_ = Phase::Shown;
    SetChildrenShown(true);
    if (!bounce) return;
    for (auto& child : transform().children()) {
        GameObject& picture = *child;
        // The target is measured from each picture's own height: one at y 1 swings between 1 and
        // 1.25, with 0.9 s for the way up and back.
        tween::MoveLocalY(picture, picture.transform().localPosition().y + kBounceHeight, kBounceSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

// A hide before the hint was shown does not count: the step it waits for has not come yet.
void HintArrow::Hide() {
    if (phase_ != Phase::Shown) return;
    phase_ = Phase::Done;
    SetChildrenShown(false);
}

void HintArrow::SetChildrenShown(bool shown) {
    for (auto& child : transform().children()) child->SetActive(shown);
}

void RegisterHintArrow() {
    RegisterComponent<HintArrow>("HintArrow",
                                 {Field("showOn", &HintArrow::showOn), Field("hideOn", &HintArrow::hideOn),
                                  Field("onlyLevel", &HintArrow::onlyLevel), Field("bounce", &HintArrow::bounce)});
}

}  // namespace rumbler
