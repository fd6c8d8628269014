/*
 * Checks that the bumper's sensor turns the distance moved in a time window into a speed, and that
 * a contact spends it, damaging the power device unless the obstacle is tagged harmless.
 */
#include "vehicle/propulsion/get_car_speed.h"

#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "vehicle/car/vehicle_fixture.h"

namespace rumbler::test {
namespace {

// The bumper moves 3 units within one half-second window, then touches `obstacle` twice.
TEST(GetCarSpeed, ReportsTheWindowsDistanceOnceAndZeroForHarmlessObstacles) {
    for (const char* tag : {"", "NotHitCar"}) {
        VehicleFixture v;
        GameObject& bumper = GameObject::Create("保险杠");
        auto& sensor = bumper.AddComponent<GetCarSpeed>();
        GameObject& obstacle = GameObject::Create("障碍");
        obstacle.tag = tag;
        Collision contact;
        contact.collider = &obstacle.AddComponent<BoxCollider>();
        v.Frames(1);
        bumper.transform().SetPosition({3, 0});
        v.Seconds(0.5);
        EXPECT_FLOAT_EQ(sensor.speed, 3);

        // The first contact costs 300 of 1500 health for a speed of 3 and resets the speed to 0,
        // so the second costs nothing. NotHitCar spares the health but still spends the speed.
        sensor.OnCollisionStay(contact);
        sensor.OnCollisionStay(contact);
        EXPECT_FLOAT_EQ(v.power.health, std::string(tag).empty() ? 1200 : 1500) << tag;
        EXPECT_FLOAT_EQ(sensor.speed, 0);
    }
}

}  // namespace
}  // namespace rumbler::test
