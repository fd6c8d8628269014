/*
 * Checks the camera's weather and win effects, set off by named events, by a wind zone's trigger
 * calls or by a direct call. Effects that take time are advanced with the fixture's Seconds and
 * sampled both midway and after their end, so an instant jump fails as surely as one that never
 * finishes.
 */
#include <gtest/gtest.h>

#include "core/events/event_system_manager.h"
#include "level/camera/camera_fixture.h"
#include "level/weather/wind_trigger.h"
#include "platform/physics/collider.h"

namespace rumbler::test {
namespace {

using CameraWeather = CameraTest;

TEST_F(CameraWeather, RainDarkensTheNightInHalfASecondAndDryingLightensIt) {
    Rain& rain = *cam.rainScript;
    ScreenTint& night = *cam.night;
    EventSystemManager::Main().Send("RainStart");
    EXPECT_EQ(rain.intensity, 1);
    v.Seconds(0.25);
    EXPECT_GT(night.color.a, 0);
    EXPECT_LT(night.color.a, 0.2f);
    // Together with the quarter second before, this passes the half-second mark, so the exact
    // final colour can be expected.
    v.Seconds(0.3);
    EXPECT_EQ(night.color, (Color{0, 0, 0, 0.2f}));

    EventSystemManager::Main().Send("RainEnd");
    EXPECT_EQ(rain.intensity, 0);
    v.Seconds(0.55);
    EXPECT_EQ(night.color, (Color{0, 0, 0, 0}));
}

TEST_F(CameraWeather, LightningFlashesAndShakesTheCameraBackToWhereItWas) {
    cam.SetEndPos({3, 4, -10});  // parked, so only the shake moves it
    EventSystemManager::Main().Send("Lightning");
    EXPECT_TRUE(cam.lightning->isPlaying());
    v.Seconds(0.2);
    const Vec3 shaken = cam.transform().position();
    EXPECT_NE(shaken, (Vec3{3, 4, -10}));
    // The small excess over 1 only allows for float rounding.
    EXPECT_LE((shaken - Vec3{3, 4, -10}).Length(), 1.0001f) << "strength 1";
    // By 0.6 seconds in all the shake must be over and the parked position restored exactly, with
    // no drift left behind.
    v.Seconds(0.4);
    EXPECT_EQ(cam.transform().position(), (Vec3{3, 4, -10}));
}

TEST_F(CameraWeather, TheVehicleInWindShowsTheWindAndTheWinShowsItsParticles) {
    ParticleSystem& wind = *cam.windPar;
    WindTrigger& zone = GameObject::Create("wind").AddComponent<WindTrigger>();
    Collider& vehicle = *v.drivingBody.GetComponent<Collider>();
    // The fixture creates the wind object inactive, so finding it active shows this call did it.
    // Calling the trigger directly avoids having to arrange a physical overlap.
    zone.OnTriggerEnter(vehicle);
    EXPECT_TRUE(wind.gameObject().activeSelf());
    EXPECT_TRUE(wind.isPlaying());
    zone.OnTriggerExit(vehicle);
    EXPECT_FALSE(wind.gameObject().activeSelf());

    cam.ShowWinPar();
    EXPECT_TRUE(cam.winPar->isPlaying());
}

// Only the bare camera object exists here, so each event, call and update must cope with absent
// effect children; reaching the end is the main check.
TEST(CameraWithoutEffects, SkipsTheMissingParts) {
    Engine engine;
    CameraController& cam = MakeCameraObject(false);
    auto& bus = EventSystemManager::Main();
    for (const char* name : {"RainStart", "RainEnd", "Lightning"}) EXPECT_TRUE(bus.Send(name)) << name;
    cam.SetWind(true);
    cam.ShowWinPar();
    cam.FixedUpdate();  // no vehicle, no driver
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(CameraController::Main, &cam);
}

}  // namespace
}  // namespace rumbler::test
