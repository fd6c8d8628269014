/*
 * Checks which bus events a ladder sends for each of four climbs, what those climbs do to the
 * shared playerInTheCar flag, and how the ladder's trigger zone ties it to the driver. The
 * parameterised test sets flags on one Ladder, calls one climb method and compares the names
 * caught by SentEvents with the table. The remaining tests call the trigger callbacks by hand on a
 * rig whose driver carries a PlayerController, then read which ladder that controller holds or
 * whether a zone's collider is enabled.
 */
#include "vehicle/parts/ladder.h"

#include <gtest/gtest.h>

#include "core/state/game_manager.h"
#include "parts_fixture.h"

namespace rumbler::test {
namespace {

enum class Way { UpIn, DownIn, UpOut, DownOut };

// One row of the table. The three flags are copied to the ladder before the climb, startInCar
// presets the driver's state, and sent must match in both content and order.
struct LadderCase {
    const char* name;
    Way way;
    bool downOut, upOut, outSide;
    bool startInCar;
    std::vector<std::string> sent;
    bool inCarAfter;
};

class LadderWays : public ::testing::TestWithParam<LadderCase> {};

TEST_P(LadderWays, SendTheirEventsInOrderAndMoveTheDriverInOrOut) {
    const LadderCase& c = GetParam();
    PartsEngine e;
    // The main manager is shared between cases, so it is reset first and only then given this
    // row's flag; the other order would let the reset undo the preset.
    GameManager::ResetMainForTests();
    GameManager::Main().playerInTheCar = c.startInCar;
    auto& ladder = GameObject::Create("Ladder").AddComponent<Ladder>();
    ladder.isDownOutCar = c.downOut;
    ladder.isUpOutCar = c.upOut;
    ladder.outSideLadder = c.outSide;
    // Created after the setup and just before the climb, so only names sent by the climb itself
    // are compared. Its destructor clears the bus hook, which captures this object.
    SentEvents sent;
    switch (c.way) {
        case Way::UpIn:
            ladder.LadderUpIn();
            break;
        case Way::DownIn:
            ladder.LadderDownIn();
            break;
        case Way::UpOut:
            ladder.LadderUpOut();
            break;
        case Way::DownOut:
            ladder.LadderDownOut();
            break;
    }
    EXPECT_EQ(sent.names, c.sent);
    EXPECT_EQ(GameManager::Main().playerInTheCar, c.inCarAfter);
}

const std::vector<std::string> kEnter{"SetShellClose", "ResetCameraSize"};

// The last shell event decides where the driver ends up. With both flags set, UpIn sends the open
// event before the close one and ends in the car, while UpOut sends them the other way round and
// ends outside. Without a shell event the flag keeps its starting value, and the ladder's own
// event comes last in every row.
INSTANTIATE_TEST_SUITE_P(
    Ways, LadderWays,
    ::testing::Values(
        LadderCase{"UpInPlain", Way::UpIn, false, false, false, true, {"PlayerInTheLadder"}, true},
        LadderCase{"UpInOutside", Way::UpIn, false, false, true, false, {"PlayerInOutSideLadder"}, false},
        LadderCase{
            "UpInDownLeadsOut", Way::UpIn, true, false, false, true, {"SetShellOpen", "PlayerInTheLadder"}, false},
        LadderCase{"UpInUpLeadsOut",
                   Way::UpIn,
                   false,
                   true,
                   false,
                   false,
                   {"SetShellClose", "ResetCameraSize", "PlayerInTheLadder"},
                   true},
        LadderCase{"UpInBothFlags",
                   Way::UpIn,
                   true,
                   true,
                   false,
                   true,
                   {"SetShellOpen", "SetShellClose", "ResetCameraSize", "PlayerInTheLadder"},
                   true},
        LadderCase{"DownInIgnoresFlags", Way::DownIn, true, true, false, true, {"PlayerInTheLadder"}, true},
        LadderCase{"DownInOutside", Way::DownIn, false, false, true, false, {"PlayerInOutSideLadder"}, false},
        LadderCase{"UpOutPlain", Way::UpOut, false, false, false, true, {"PlayerUpOutTheLadder"}, true},
        LadderCase{"UpOutDownLeadsOut",
                   Way::UpOut,
                   true,
                   false,
                   false,
                   false,
                   {"SetShellClose", "ResetCameraSize", "PlayerUpOutTheLadder"},
                   true},
        LadderCase{
            "UpOutUpLeadsOut", Way::UpOut, false, true, false, true, {"SetShellOpen", "PlayerUpOutTheLadder"}, false},
        LadderCase{"UpOutBothFlags",
                   Way::UpOut,
                   true,
                   true,
                   false,
                   true,
                   {"SetShellClose", "ResetCameraSize", "SetShellOpen", "PlayerUpOutTheLadder"},
                   false},
        LadderCase{"DownOut", Way::DownOut, true, true, false, true, {"PlayerDownOutTheLadder"}, true}),
    [](const auto& p) { return std::string(p.param.name); });

// The engine sits in the base class, so it exists before the member initialisers create the
// driver. The driver must stay declared above pim, whose initialiser reads it.
struct LadderZoneRig : PartsEngine {
    Ladder& MakeLadder(const std::string& name, bool outSide = false) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<BoxCollider>().isTrigger = true;
        auto& ladder = object.AddComponent<Ladder>();
        ladder.outSideLadder = outSide;
        return ladder;
    }
    BoxCollider& driver = MakeDriver();
    PlayerController& pim = *driver.gameObject().GetComponent<PlayerController>();
};

TEST(Ladder, TheZoneEnteredLastIsTheDriversAndLeavingTheOtherKeepsIt) {
    LadderZoneRig rig;
    Ladder& first = rig.MakeLadder("First");
    Ladder& second = rig.MakeLadder("Second");
    // The second entry replaces the first ladder in the controller. Leaving the first must
    // therefore compare before clearing, or the driver would lose the ladder he still stands at.
    first.OnTriggerEnter(rig.driver);
    second.OnTriggerEnter(rig.driver);
    first.OnTriggerExit(rig.driver);
    EXPECT_EQ(rig.pim.ladder.get(), &second);
    second.OnTriggerExit(rig.driver);
    EXPECT_EQ(rig.pim.ladder.get(), nullptr);
}

TEST(Ladder, AClimbingDriverOrAnotherThingLeavingTheZoneChangesNothing) {
    LadderZoneRig rig;
    Ladder& ladder = rig.MakeLadder("Ladder");
    ladder.OnTriggerEnter(MakeThing());
    EXPECT_EQ(rig.pim.ladder.get(), nullptr);
    ladder.OnTriggerEnter(rig.driver);
    // An exit that arrives while the driver's own collider is a trigger must not clear the ladder
    // set by the entry above.
    rig.driver.isTrigger = true;  // climbing
    ladder.OnTriggerExit(rig.driver);
    EXPECT_EQ(rig.pim.ladder.get(), &ladder);
}

TEST(Ladder, TheTransporterSwitchesLaddersInTheVehicleButNotThoseInTheLevel) {
    LadderZoneRig rig;
    Ladder& inCar = rig.MakeLadder("InCar");
    Ladder& outSide = rig.MakeLadder("OutSide", true);
    rig.Frames(1);
    auto enabled = [](Ladder& l) { return l.gameObject().GetComponent<Collider>()->enabled(); };
    // Closing disables the collider of a ladder without the outSideLadder flag, so its zone can no
    // longer be entered; the flagged one stays enabled.
    EventSystemManager::Main().Send("CloseAllCarLadder");
    EXPECT_FALSE(enabled(inCar));
    EXPECT_TRUE(enabled(outSide));
    EventSystemManager::Main().Send("OpenAllCarLadder");
    EXPECT_TRUE(enabled(inCar));
}

}  // namespace
}  // namespace rumbler::test
