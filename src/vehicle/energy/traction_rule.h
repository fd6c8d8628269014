#pragma once
#include "platform/math/vec.h"

namespace rumbler {

// Distances between a traction hook and its device, world units.
struct TractionDistances {
    static constexpr float kDropBeyond = 25;    // a hook held farther away falls from the hand
    static constexpr float kTautBeyond = 20;    // a hook held farther away pulls the vehicle
    static constexpr float kArriveWithin = 11;  // a hook on a shackle this near lets go
};

// Where the hook is and what it hangs on, in one physics step.
struct TractionState {
    Vec3 hook;           // world position
    Vec3 device;         // world position
    bool front = false;  // the device serves the vehicle's front (larger x)
    bool back = false;
    bool inHand = false;
    bool inShackle = false;
};

// What the traction device does in that step.
struct TractionStep {
    bool drop = false;           // let go of the hook (TractionTools::Drop)
    bool removeShackle = false;  // forget the shackle first, so the hook goes home
    bool pull = false;           // drag the vehicle towards the hook
    bool setDragCar = false;     // isDragCar changes this step …
    bool dragCar = false;        // … to this value
};

// The rope's rule: a held hook pulls while taut and drops when too far or on the wrong side of
// its device; a hook on a shackle pulls the vehicle to it until the vehicle has arrived.
TractionStep DecideTraction(const TractionState& state);

}  // namespace rumbler
