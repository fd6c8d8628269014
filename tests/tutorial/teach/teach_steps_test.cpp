// The tutorial drive's sixteen steps as the child meets them: which pad directions and keys each
// lets through (on the pad and on the keyboard alike) and what ends it.
#include <gtest/gtest.h>

#include <string>

#include "tutorial/teach/teach_game_canvas_controller.h"
#include "tutorial/teach/teach_steps.h"

namespace rumbler {
namespace {

struct Expected {
    const char* directions;  // of "LRUD", the ones that pass
    bool jump, grab;         // free
    int zone;
    const char* event;
};

// Written from the script a designer reads, not from the code.
const Expected kSteps[16] = {
    {"LR", false, false, 0, ""},
    {"UD", false, false, 1, ""},
    {"LR", false, false, 2, ""},
    {"R", true, false, -1, "添加燃料"},  // on into the fuel button: jumping alone presses nothing
    {"LR", true, false, 3, ""},
    {"UD", false, false, -1, "PlayerDownOutTheLadder"},
    {"LR", false, false, 4, ""},
    {"LR", false, false, -1, "燃料耗尽"},
    {"LRUD", true, true, -1, "PlayerOutTheCar"},
    {"LR", true, true, -1, "玩家拿起物品"},
    {"LRUD", true, true, -1, "添加燃料"},
    {"LRUD", true, true, -1, "动力装置启动"},
    {"LR", false, false, -1, "燃料耗尽"},
    {"LR", false, false, 5, ""},
    {"", false, true, -1, "玩家丢弃物品"},
    {"LRUD", true, true, -1, nullptr},
};

std::string Passing(const TeachGameCanvasController& hud) {
    std::string out;
    if (hud.Allows(DriverKey::A)) out += 'L';
    if (hud.Allows(DriverKey::D)) out += 'R';
    if (hud.Allows(DriverKey::W)) out += 'U';
    if (hud.Allows(DriverKey::S)) out += 'D';
    return out;
}

TEST(TeachSteps, EachStepLetsThroughItsDirectionsAndKeysAndEndsOnItsZoneOrEvent) {
    ASSERT_EQ(TeachSteps().size(), 16u);
    TeachGameCanvasController hud;
    for (size_t i = 0; i < 16; ++i) {
        const TeachStep& step = TeachSteps()[i];
        const Expected& want = kSteps[i];
        hud.ChangePlayerMoveMode(step.mode);
        hud.stopJump = step.jumpLocked;
        hud.stopTake = step.grabLocked;
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(Passing(hud), want.directions);
        EXPECT_EQ(hud.Allows(DriverKey::Space), want.jump);
        EXPECT_EQ(hud.Allows(DriverKey::E), want.grab);
        EXPECT_EQ(step.zone, want.zone);
        if (want.event)
            EXPECT_STREQ(step.event, want.event);
        else
            EXPECT_EQ(step.event, nullptr);
    }
}

TEST(TeachSteps, TheFiltersPassOnlyTheirDirectionsAndAnUnknownModeKeepsTheFilter) {
    using D = TouchDirection;
    struct Case {
        MoveMode mode;
        D in, out;
    } cases[] = {
        {MoveMode::Left, D::Left, D::Left},      {MoveMode::Left, D::Right, D::None},
        {MoveMode::Right, D::Right, D::Right},   {MoveMode::Up, D::Down, D::None},
        {MoveMode::Down, D::Down, D::Down},      {MoveMode::LeftRight, D::Up, D::None},
        {MoveMode::LeftRight, D::None, D::None}, {MoveMode::UpDown, D::Up, D::Up},
        {MoveMode::UpDown, D::Left, D::None},    {MoveMode::Any, D::Down, D::Down},
        {MoveMode::None, D::Left, D::None},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterOf(c.mode)(c.in), c.out) << static_cast<int>(c.mode);
    TeachGameCanvasController hud;
    hud.ChangePlayerMoveMode(MoveMode::UpDown);
    hud.ChangePlayerMoveMode(static_cast<MoveMode>(12));
    EXPECT_EQ(Passing(hud), "UD");
}

}  // namespace
}  // namespace rumbler
