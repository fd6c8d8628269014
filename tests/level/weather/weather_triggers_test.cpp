/*
 * Drives the rain, wind and lightning zones with a vehicle and a driver and checks that the
 * vehicle alone works them. Most steps call the enter and exit handlers directly, and one rain
 * test goes through real physics contacts. The lightning tests then let frames run, because a
 * strike depends on time counted inside the zone, and they read that count and the events sent.
 */
#include <gtest/gtest.h>

#include "level/weather/lightning_trigger.h"
#include "level/weather/rain_trigger.h"
#include "level/weather/wind_trigger.h"
#include "platform/physics/box_collider.h"
#include "vehicle/car/vehicle_fixture.h"
#include "vehicle/driver/driver_fixture.h"

namespace rumbler::test {
namespace {

// Derives from the driver fixture to reach its static MakePim; no PimBuilder object is created
// here.
struct PimBuilder : DriverTest {
    static GameObject& Make() { return MakePim(); }
};

// A trigger zone of type T and the two colliders that may enter it.
template <class T>
struct Zone {
    // Stays first: members are initialised in declaration order, and the vehicle collider below is
    // read from this fixture's body.
    VehicleFixture v;
    GameObject& object = GameObject::Create("zone");
    T& zone = object.AddComponent<T>();
    Collider& vehicle = *v.drivingBody.GetComponent<Collider>();
    Collider& driver = *PimBuilder::Make().GetComponent<Collider>();
};

TEST(RainTrigger, TheVehicleEnteringAndLeavingStartsAndEndsTheRain) {
    Zone<RainTrigger> z;
    z.v.Listen({"RainStart", "RainEnd"});
    auto& box = z.object.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {4, 4};
    z.object.transform().SetPosition(z.v.drivingBody.transform().position());
    z.v.FixedSteps(2);
    EXPECT_EQ(z.v.sent["RainStart"], 1) << "through the physics contact";
    // Moving the zone far off, not the vehicle, ends the overlap, so the exit also comes from
    // physics.
    z.object.transform().SetPosition({500, 500, 0});
    z.v.FixedSteps(2);
    EXPECT_EQ(z.v.sent["RainEnd"], 1);

    // The counters run on from above, so one start and one end already make the 2 expected here.
    z.zone.OnTriggerEnter(z.driver);
    z.zone.OnTriggerExit(z.driver);
    EXPECT_EQ(z.v.sent["RainStart"] + z.v.sent["RainEnd"], 2) << "the driver brings no rain";
}

TEST(WindTrigger, TheVehicleGetsWindInsideTheZoneOnly) {
    Zone<WindTrigger> z;
    z.zone.OnTriggerEnter(z.driver);
    EXPECT_FALSE(z.v.drive.isGetWind);
    z.zone.OnTriggerEnter(z.vehicle);
    EXPECT_TRUE(z.v.drive.isGetWind);
    // The driver leaving must not end the wind while the vehicle is still inside.
    z.zone.OnTriggerExit(z.driver);
    EXPECT_TRUE(z.v.drive.isGetWind);
    z.zone.OnTriggerExit(z.vehicle);
    EXPECT_FALSE(z.v.drive.isGetWind);
}

struct LightningZone : Zone<LightningTrigger> {
    LightningZone() {
        zone.maybeLightTime = 5;
        zone.mastLightTime = 10;
        v.engine.random.Seed(7);
        v.Listen({"Lightning"});
        v.Frames(1);  // the zone's first frame
    }
    int strikes() { return v.sent["Lightning"]; }
};

TEST(LightningTrigger, StrikesOnlyAfterTheMaybeTimeAndAlwaysByTheFirstDrawAfterTheMastTime) {
    LightningZone z;
    EXPECT_FLOAT_EQ(z.zone.differ, 5);
    z.zone.OnTriggerEnter(z.vehicle);
    // Every strike starts the count over, so each gap between strikes is a fresh trial.
    std::vector<double> gaps;
    // 18000 frames make 300 s; even if every gap took the longest allowed 11.05 s, 27 strikes
    // would fit, so at least 20 is a sure floor.
    double since = 0;
    for (int frame = 0; frame < 60 * 300; ++frame) {
        const int before = z.strikes();
        z.v.Frames(1);
        since += 1.0 / 60;
        if (z.strikes() == before) continue;
        gaps.push_back(since);
        since = 0;
        EXPECT_FLOAT_EQ(z.zone.mainTime, 0);
        EXPECT_FLOAT_EQ(z.zone.lastRandomTime, 0);
    }
    ASSERT_GE(gaps.size(), 20u);
    bool anyEarly = false;
    for (double gap : gaps) {
        EXPECT_GT(gap, 5) << "never before maybeLightTime";
        // Draws come at intervals, so a strike may fall a little over a second after
        // mastLightTime.
        EXPECT_LT(gap, 11.05) << "by the first draw after mastLightTime";
        anyEarly = anyEarly || gap < 10;
    }
    EXPECT_TRUE(anyEarly) << "strikes between the two times happen too";
}

TEST(LightningTrigger, LeavingStartsTheCountOverAndOnlyTheVehicleCounts) {
    LightningZone z;
    z.zone.OnTriggerEnter(z.driver);
    z.v.Seconds(6);
    EXPECT_FALSE(z.zone.isInLight);
    EXPECT_FLOAT_EQ(z.zone.mainTime, 0);

    z.zone.OnTriggerEnter(z.vehicle);
    // 4.5 s stays under maybeLightTime, so no strike can reset the count. Were it kept on leaving,
    // the second stay would bring it to 9.
    z.v.Seconds(4.5);
    z.zone.OnTriggerExit(z.vehicle);
    EXPECT_FLOAT_EQ(z.zone.mainTime, 0);
    EXPECT_FLOAT_EQ(z.zone.lastRandomTime, 0);
    z.v.Seconds(2);
    EXPECT_FLOAT_EQ(z.zone.mainTime, 0) << "no count outside";

    z.zone.OnTriggerEnter(z.vehicle);
    z.v.Seconds(4.5);
    EXPECT_NEAR(z.zone.mainTime, 4.5, 0.02);
    EXPECT_EQ(z.strikes(), 0);
}

TEST(LightningTrigger, ShelterRestartsTheCountButKeepsTheLastDraw) {
    LightningZone z;
    z.zone.OnTriggerEnter(z.vehicle);
    // Long enough for a draw after 3 s, too short for a strike at 5. Unlike leaving the zone, the
    // event clears mainTime alone.
    z.v.Seconds(3.5);
    const float lastDraw = z.zone.lastRandomTime;
    ASSERT_GT(lastDraw, 3);
    EventSystemManager::Main().Send("StopLightning");
    EXPECT_FLOAT_EQ(z.zone.mainTime, 0);
    EXPECT_FLOAT_EQ(z.zone.lastRandomTime, lastDraw);
}

}  // namespace
}  // namespace rumbler::test
