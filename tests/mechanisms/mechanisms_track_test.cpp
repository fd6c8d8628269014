// The mechanisms test track played headless with the real Rumbler and Pim from one committed
// keyboard script; each case stops the run before and after one mechanism and checks what it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

// Seconds into tests/data/scripts/mechanisms_track.txt.
constexpr double kAtDoor = 17.8;      // stopped at the lift door, Pim on his way to its button
// These times belong to the recorded keys: a change to the script, or to how fast anything on the
// track moves, shifts the stops after it. Some serve twice, as the end of one mechanism's case and
// the start of the next one's.
constexpr double kAtBridge = 31.8;    // stopped at the bridge's no-go zone
constexpr double kInShelter = 63;     // waiting in the shelter under the storm, gate shut
constexpr double kOnCar = 85.2;       // on the transporter car against its lift door
constexpr double kCarReady = 99.2;    // chains up, door open, the power button out
constexpr double kRidden = 109.2;     // across the river, Pim back in the vehicle
constexpr double kCupOnRoof = 132.0;  // the cup on the roof, Pim at its button
constexpr double kEnd = 150;          // across the traction bridge and driven on

// What one run left behind: its exit status and output, the state dumped at the stop, and the
// names of the events sent from the start, in order.
struct TrackRun {
    RunResult run;
    nlohmann::json state;
    std::vector<std::string> events;

    // The first mechanism of a kind. A const json lookup does not create a missing key, so the run
    // must have passed ASSERT_RAN and the kind must be in the dump. The reference points into this
    // object's state and lives no longer than it.
    const nlohmann::json& mechanism(const char* kind) const { return state["mechanisms"][kind][0]; }
    float vehicle(int axis) const { return state["vehicle"]["position"][axis].get<float>(); }
    float driver(int axis) const { return state["driver"]["position"][axis].get<float>(); }
    int count(const std::string& name) const { return int(std::count(events.begin(), events.end(), name)); }
    // The index of the first such event at or after `from`, or events.size() if there is none.
    // That result may be passed on as the next `from`: the search is then empty and gives
    // events.size() again, so a less-than check against the size fails as it should.
    size_t first(const std::string& name, size_t from = 0) const {
        return size_t(std::find(events.begin() + long(from), events.end(), name) - events.begin());
    }
};

// Plays the track from its beginning up to `seconds`. Seed and script are the same for each call,
// so a longer run repeats a shorter one and goes on from there. The folder is named after the stop
// in tenths of a second, 630 for 63 s, and stays on disk if the run fails.
TrackRun PlayTrack(double seconds) {
    const auto dir = FreshDir("mechanisms-track-" + std::to_string(int(seconds * 10)));
    HeadlessRun r = RunHeadless(dir, "run",
                                "--scene engine/MechanismsTrack --level 5 --seed 7 --seconds " +
                                    std::to_string(seconds) + " --input " + ScriptPath("mechanisms_track.txt"));
    if (r.result.status == 0) std::filesystem::remove_all(dir);
    return {r.result, r.state, r.Sends()};
}

// A macro and not a function, because a failed ASSERT only returns from the function it stands in;
// here that has to be the test itself, before it reads the state.
#define ASSERT_RAN(r) ASSERT_EQ((r).run.status, 0) << (r).run.output

TEST(MechanismsTrack, TheLiftDoorStopsTheVehicleUntilPimPushesItsButtonAndThenStaysUp) {
    TrackRun before = PlayTrack(kAtDoor);
    ASSERT_RAN(before);
    EXPECT_FALSE(before.mechanism("doors")["isEnd"].get<bool>());
    // The position is not the front: 29.4 less 24 puts the front about 5.4 ahead of it.
    EXPECT_NEAR(before.vehicle(0), 24, 0.5) << "its front against the door at x 29.4";
    EXPECT_EQ(before.count("PlayerDownOutTheLadder"), 1) << "Pim is out, on his way to the button";

    TrackRun after = PlayTrack(kAtBridge);
    ASSERT_RAN(after);
    EXPECT_TRUE(after.mechanism("doors")["isEnd"].get<bool>());
    EXPECT_FLOAT_EQ(after.mechanism("doors")["doorY"].get<float>(), 8);
    EXPECT_GT(after.vehicle(0), 40) << "driven through";
    // Searching from the moment Pim climbs out keeps an earlier boarding from passing for his
    // return.
    const size_t out = after.first("PlayerDownOutTheLadder");
    EXPECT_LT(after.first("PlayerInTheLadder", out), after.events.size()) << "back in after the push";
}

TEST(MechanismsTrack, TheLiftBridgeComesDownOverTheGapAndTheVehicleCrossesIt) {
    TrackRun before = PlayTrack(kAtBridge);
    ASSERT_RAN(before);
    // With the front about 5.4 ahead, the vehicle reaches to about 53.1, just short of the gap.
    EXPECT_NEAR(before.vehicle(0), 47.7, 0.5) << "stopped by the no-go zone before the gap at 54";
    EXPECT_TRUE(before.mechanism("bridges")["stopMove"].get<bool>());
    EXPECT_FALSE(before.mechanism("bridges")["isEnd"].get<bool>());

    TrackRun after = PlayTrack(kInShelter);
    ASSERT_RAN(after);
    const auto& bridge = after.mechanism("bridges");
    EXPECT_TRUE(bridge["isEnd"].get<bool>());
    EXPECT_FALSE(bridge["stopMove"].get<bool>());
    EXPECT_NEAR(bridge["bridgeY"].get<float>(), -10.11f, 1e-4);
    EXPECT_GT(after.vehicle(0), 66) << "over the gap";
    EXPECT_GT(after.vehicle(1), 1) << "on the road, not in the river";
}

TEST(MechanismsTrack, NoLightningStrikesTheVehicleWaitingInTheShelterAndItsGateLetsItOut) {
    TrackRun waiting = PlayTrack(kInShelter);
    ASSERT_RAN(waiting);
    EXPECT_NEAR(waiting.vehicle(0), 98, 0.5) << "at the shut gate";
    EXPECT_FALSE(waiting.mechanism("shelters")["isEnd"].get<bool>());
    // Sent once a physics step, and at 50 steps a second 300 of them are 6 s, well within the 8 s
    // of waiting.
    EXPECT_GT(waiting.count("StopLightning"), 300) << "every step it stands in the shelter";
    EXPECT_EQ(waiting.count("Lightning"), 0) << "8 s under a storm that strikes within 6";

    TrackRun after = PlayTrack(kOnCar);
    ASSERT_RAN(after);
    const auto& shelter = after.mechanism("shelters");
    EXPECT_TRUE(shelter["isEnd"].get<bool>());
    EXPECT_TRUE(shelter["doorOpen"].get<bool>());
    EXPECT_FLOAT_EQ(shelter["doorY"].get<float>(), 2);
    // The events go back to the start of the run, so this covers the whole time in the shelter,
    // the opening of the gate and the way out.
    EXPECT_EQ(after.count("Lightning"), 0);
    EXPECT_GT(after.vehicle(0), 130) << "out of the shelter and on to the transporter";
}

TEST(MechanismsTrack, TheTransporterCarriesTheVehicleAndPimAcrossTheRiverSmoothly) {
    TrackRun ready = PlayTrack(kCarReady);
    ASSERT_RAN(ready);
    const auto& station = ready.mechanism("transporters");
    EXPECT_TRUE(station["openDoor"].get<bool>());
    EXPECT_TRUE(station["openChain"].get<bool>());
    EXPECT_TRUE(station["isCarIn"].get<bool>());
    EXPECT_NEAR(ready.vehicle(0), 138.2, 0.5) << "on the car, against its lift door";
    EXPECT_EQ(ready.count("CloseAllCarLadder"), 0);

    TrackRun ridden = PlayTrack(kRidden);
    ASSERT_RAN(ridden);
    const auto& car = ridden.mechanism("transporters");
    EXPECT_TRUE(car["isMoveEnd"].get<bool>());
    // The car stops on the first step past its distance, so it may overshoot by up to one step of
    // 0.1.
    EXPECT_NEAR(car["travelled"].get<float>(), 30, 0.1);
    EXPECT_NEAR(ridden.vehicle(0), 138.2 + 30, 2) << "carried 30 and let go";
    EXPECT_GT(ridden.vehicle(1), 1);
    EXPECT_TRUE(ridden.state["driver"]["inCar"].get<bool>()) << "Pim rode along and climbed back in";
    EXPECT_GT(ridden.driver(0), 160);
    EXPECT_EQ(ridden.count("CloseAllCarLadder"), 1);
    EXPECT_EQ(ridden.count("OpenAllCarLadder"), 1);
    // An event that was not sent would give events.size() as its index, so the two counts above
    // are needed for this order to mean anything.
    EXPECT_LT(ridden.first("CloseAllCarLadder"), ridden.first("OpenAllCarLadder"));
    const auto& carry = ridden.state["mechanisms"]["carry"];
    // 30 at 0.1 a step is 300 steps, so the vehicle was carried for the whole ride and hardly a
    // step beyond it.
    EXPECT_NEAR(carry["carriedSteps"].get<int>(), 300, 2);
    EXPECT_LT(carry["worstWheelGap"].get<float>(), 0.02f) << "no wheel pulled from its joint";
    EXPECT_LT(carry["worstAngularSpeed"].get<float>(), 2.f) << "degrees per second: no rocking";
}

TEST(MechanismsTrack, TheTractionBridgeLiftsTheVehicleAcrossTheGapAndIsSpentAfterwards) {
    TrackRun held = PlayTrack(kCupOnRoof);
    ASSERT_RAN(held);
    const auto& cup = held.mechanism("tractionBridges");
    EXPECT_TRUE(cup["carIsInTrigger"].get<bool>());
    EXPECT_TRUE(cup["isAssemble"].get<bool>());
    EXPECT_NEAR(cup["cupY"].get<float>(), -4.1f, 1e-4);
    // The front then reaches to about 199.9, still on the near side.
    EXPECT_NEAR(held.vehicle(0), 194.5, 0.6) << "under the crane, before the gap at 201";

    TrackRun end = PlayTrack(kEnd);
    ASSERT_RAN(end);
    const auto& crane = end.mechanism("tractionBridges");
    // The crane's 40 takes the vehicle from about 194.5 to the far side near 234.8, so a position
    // past 238 below also needs some driving after it was set down.
    EXPECT_FLOAT_EQ(crane["craneX"].get<float>(), 40);
    EXPECT_NEAR(crane["cupY"].get<float>(), -2.25f, 1e-4) << "the cup back up";
    EXPECT_FALSE(crane["isAssemble"].get<bool>());
    // After an empty try this flag turns true again; after a crossing it stays false, so the cup
    // cannot be sent down again.
    EXPECT_FALSE(crane["isAnimEnd"].get<bool>()) << "both buttons spent";
    EXPECT_TRUE(crane["stopMove"].get<bool>());
    EXPECT_GT(end.vehicle(0), 238) << "set down on the far side at 234.8, then driven on";
    EXPECT_GT(end.vehicle(1), 1);
    EXPECT_TRUE(end.state["driver"]["inCar"].get<bool>()) << "Pim was carried across in the vehicle";
    const auto& carry = end.state["mechanisms"]["carry"];
    // The count runs over the whole track: 300 steps on the transporter, then about 612 in the
    // 12.25 s the crane holds the vehicle. The worst values below cover both rides too.
    EXPECT_GT(carry["carriedSteps"].get<int>(), 300 + 600) << "the crane carried it too";
    EXPECT_LT(carry["worstWheelGap"].get<float>(), 0.02f);
    EXPECT_LT(carry["worstAngularSpeed"].get<float>(), 2.f);
    // Every mechanism stays as it was left.
    EXPECT_TRUE(end.mechanism("doors")["isEnd"].get<bool>());
    EXPECT_FALSE(end.mechanism("bridges")["stopMove"].get<bool>());
    EXPECT_TRUE(end.mechanism("shelters")["doorOpen"].get<bool>());
    EXPECT_TRUE(end.mechanism("transporters")["isMoveEnd"].get<bool>());
    // Checked on the longest run, which has worked every mechanism of the track.
    EXPECT_EQ(end.run.output.find("[error]"), std::string::npos) << end.run.output;
}

}  // namespace
}  // namespace rumbler::testing
