#include "tutorial/teach/teach_steps.h"

#include "shared/shared_events.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {

namespace {
using T = ShowTeachTexture;
using M = MoveMode;
using A = TeachStepAction;
constexpr int kNone = TeachStep::kNoMarker;
constexpr int kKeep = TeachStep::kKeepMarker;
constexpr bool L = true;   // locked
constexpr bool F = false;  // free
}  // namespace

const std::vector<TeachStep>& TeachSteps() {
    // In words: move to a mark, climb, move to a second mark, push the fuel button, move
    // on, climb down off the ladder, move to the lever, let the fuel run out, leave the vehicle,
    // pick something up, feed it (the fuel help opens), push the lever, let the fuel run out again,
    // then carry the package from outside the vehicle to the last mark and put it down.
    static const std::vector<TeachStep> steps = {
        {0, T::Move, M::LeftRight, L, L, A::None, 0, ""},
        {kNone, T::ClimbLadder, M::UpDown, L, L, A::None, 1, ""},
        {1, T::Move, M::LeftRight, L, L, A::None, 2, ""},
        // Fuel goes in through the fuel machine's button, which only walking into presses: the
        // step lets Pim walk on towards it (a cube already lies in the intake) and shows the push.
        {kNone, T::Push, M::Right, F, L, A::None, -1, vehicle_events::kFuelAdded},
        {2, T::Move, M::LeftRight, F, L, A::None, 3, ""},
        {kNone, T::ClimbLadder, M::UpDown, L, L, A::None, -1, vehicle_events::kPlayerDownOutTheLadder},
        {3, T::Push, M::LeftRight, L, L, A::None, 4, ""},
        {kNone, T::Off, M::LeftRight, L, L, A::None, -1, vehicle_events::kFuelEmpty},
        {4, T::ClimbLadder, M::Any, F, F, A::None, -1, shared_events::kPlayerOutTheCar},
        {kKeep, T::PickUp, M::LeftRight, F, F, A::None, -1, shared_events::kPlayerTookItem},
        {5, T::Jump, M::Any, F, F, A::OpenFuelHelp, -1, vehicle_events::kFuelAdded},
        {kKeep, T::Push, M::Any, F, F, A::None, -1, vehicle_events::kPowerStarted},
        {kNone, T::Off, M::LeftRight, L, L, A::None, -1, vehicle_events::kFuelEmpty},
        {6, T::Move, M::LeftRight, L, L, A::PackageInHand, 5, ""},
        {kNone, T::PickUp, M::None, L, F, A::None, -1, shared_events::kPlayerDroppedItem},
        {kKeep, T::Off, M::Any, F, F, A::None, -1, nullptr},
    };
    return steps;
}

}  // namespace rumbler
