/*
 * Checks the traction decision as a plain function from a state to a step, with no scene or frames
 * involved. Each row of the table gives a hook position relative to the device, the side the
 * device is on and whether the hook is held or shackled, together with the expected step. The rows
 * sit on and around the limits of 20 and 25 for a held hook and 11 for a shackled one.
 */
#include <gtest/gtest.h>

#include "vehicle/energy/traction_rule.h"

namespace rumbler {
namespace {

struct Case {
    const char* what;
    TractionState state;
    TractionStep expected;
};

// GoogleTest finds this by its name and signature and prints the row's description when a case
// fails, instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class TractionRuleCases : public ::testing::TestWithParam<Case> {};

TEST_P(TractionRuleCases, DecidesPullDropAndDragState) {
    const Case& c = GetParam();
    TractionStep got = DecideTraction(c.state);
    EXPECT_EQ(got.drop, c.expected.drop);
    EXPECT_EQ(got.removeShackle, c.expected.removeShackle);
    EXPECT_EQ(got.pull, c.expected.pull);
    EXPECT_EQ(got.setDragCar, c.expected.setDragCar);
    // The drag value means something only when the step asks for it to be written; a drop on the
    // wrong side leaves it alone, so comparing it there would test nothing.
    if (got.setDragCar) {
        EXPECT_EQ(got.dragCar, c.expected.dragCar);
    }
}

// Away from the origin, so a rule that used the hook's absolute position instead of its offset
// from the device would fail.
constexpr Vec3 kDevice{100, 5, 0};
TractionState Held(Vec3 offset, bool front = true) {
    return {.hook = kDevice + offset, .device = kDevice, .front = front, .back = !front, .inHand = true};
}
TractionState Shackled(Vec3 offset, bool front = true) {
    return {.hook = kDevice + offset, .device = kDevice, .front = front, .back = !front, .inShackle = true};
}

const TractionStep kTaut{.pull = true, .setDragCar = true, .dragCar = true};
// dragCar is left at its default here, so the step actively writes the drag state rather than
// leaving it as it was.
const TractionStep kSlack{.setDragCar = true};
const TractionStep kTooFar{.drop = true, .setDragCar = true};
const TractionStep kWrongSideDrop{.drop = true};  // isDragCar keeps its value this step
const TractionStep kArrived{.drop = true, .removeShackle = true, .setDragCar = true};
const TractionStep kShacklePull{.pull = true, .setDragCar = true};

// Held hooks are measured in the plane: (13.2, 17.6) is 22 long, while counting the depth of 40
// would give about 45.7 and a drop. Shackled hooks are measured in 3D: 10 ahead and 8 deep is
// about 12.8, past the 11 at which the hook counts as arrived.
INSTANTIATE_TEST_SUITE_P(
    TractionRule, TractionRuleCases,
    ::testing::Values(Case{"held 18 ahead: slack", Held({18, 0}), kSlack},
                      Case{"held exactly 20 ahead: still slack", Held({20, 0}), kSlack},
                      Case{"held 22 ahead: taut, pulls", Held({22, 0}), kTaut},
                      Case{"held 22 away diagonally, measured in the plane", Held({13.2f, 17.6f, 40}), kTaut},
                      Case{"held exactly 25 ahead: still pulls", Held({25, 0}), kTaut},
                      Case{"held 26 ahead: drops", Held({26, 0}), kTooFar},
                      Case{"front hook carried behind the vehicle: drops at once", Held({-2, 0}), kWrongSideDrop},
                      Case{"back hook carried in front of the vehicle: drops at once", Held({2, 0}, false),
                           kWrongSideDrop},
                      Case{"back hook held 22 behind: pulls", Held({-22, 0}, false), kTaut},
                      Case{"hook at home", {.hook = kDevice, .device = kDevice, .front = true}, kSlack},
                      Case{"on a shackle 15 ahead: pulls without dragging state", Shackled({15, 0}), kShacklePull},
                      Case{"on a shackle 10 ahead: arrived, goes home", Shackled({10, 0}), kArrived},
                      Case{"on a shackle exactly 11 ahead: arrived", Shackled({11, 0}), kArrived},
                      Case{"on a shackle 10 ahead but 8 deeper: 12.8 in 3D, pulls", Shackled({10, 0, 8}), kShacklePull},
                      Case{"on a shackle 15 behind a front device: no pull", Shackled({-15, 0}), kSlack},
                      Case{"on a shackle 15 behind a back device: pulls", Shackled({-15, 0}, false), kShacklePull}));

}  // namespace
}  // namespace rumbler
