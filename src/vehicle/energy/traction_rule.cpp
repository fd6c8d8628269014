#include "vehicle/energy/traction_rule.h"

#include <optional>

namespace rumbler {

namespace {

// The rope would pull the vehicle away from the hook's side.
bool OnWrongSide(const TractionState& s) {
    return (s.front && s.hook.x < s.device.x) || (s.back && s.hook.x > s.device.x);
}

// A hook in the driver's hand; nullopt while the rope is slack (then the shackle rule follows).
std::optional<TractionStep> HeldHook(const TractionState& s) {
    // On the wrong side the hook drops and isDragCar keeps its value for this step.
    if (OnWrongSide(s)) return TractionStep{.drop = true};
    float d = (s.hook.xy() - s.device.xy()).Length();  // in the plane
    if (d > TractionDistances::kDropBeyond) return TractionStep{.drop = true, .setDragCar = true};
    if (d > TractionDistances::kTautBeyond) return TractionStep{.pull = true, .setDragCar = true, .dragCar = true};
    return std::nullopt;
}

TractionStep ShackledHook(const TractionState& s) {
    TractionStep step{.setDragCar = true};
    if ((s.hook - s.device).Length() <= TractionDistances::kArriveWithin) {  // in 3D
        step.removeShackle = true;
        step.drop = true;
    } else {
        step.pull = !OnWrongSide(s);
    }
    return step;
}

}  // namespace

TractionStep DecideTraction(const TractionState& s) {
    if (s.inHand)
        if (auto held = HeldHook(s)) return *held;
    if (s.inShackle) return ShackledHook(s);
    return TractionStep{.setDragCar = true};
}

}  // namespace rumbler
