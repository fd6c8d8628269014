#include <gtest/gtest.h>

#include "parts_fixture.h"
#include "platform/objects/transform.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/slider_joint.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler::test {
namespace {

// A button on a slider whose weak motor springs it back to rest, pushed twice by a kinematic
// driver walking into it and away: one click per push.
TEST(DeviceBtnPhysics, ADriverWalkingIntoASprungButtonTwiceClicksTwice) {
    PartsEngine e;
    PhysicsSystem::Get().settings.gravity = {0, 0};

    GameObject& button = GameObject::Create("Btn");
    auto& buttonBody = button.AddComponent<Rigidbody>();
    buttonBody.freezeRotation = true;
    button.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
    auto& btn = button.AddComponent<DeviceBtn>();
    btn.setDistance = 0.3f;
    int clicks = 0;
    btn.onClick = [&] { ++clicks; };

    GameObject& frame = GameObject::Create("Frame");
    frame.AddComponent<Rigidbody>().bodyType = BodyType::Static;
    auto& slider = frame.AddComponent<SliderJoint>();
    slider.axis = {1, 0};
    slider.lowerTranslation = 0;
    slider.upperTranslation = 0.5f;
    slider.useMotor = true;
    slider.motorSpeed = -2;  // back towards rest
    slider.maxMotorForce = 5;
    slider.connectedBody = &buttonBody;

    BoxCollider& driver = MakeDriver();
    driver.size = {1, 1};
    auto& driverBody = driver.gameObject().AddComponent<Rigidbody>();
    driverBody.bodyType = BodyType::Kinematic;
    driver.transform().SetPosition({-1.5f, 0, 0});

    for (int push = 0; push < 2; ++push) {
        driverBody.SetVelocity({2, 0});
        e.Frames(45);
        EXPECT_GT(button.transform().localPosition().x, btn.setDistance);
        driverBody.SetVelocity({-2, 0});
        e.Frames(45);
        EXPECT_LT(button.transform().localPosition().x, 0.1f);
        EXPECT_EQ(clicks, push + 1);
    }
}

}  // namespace
}  // namespace rumbler::test
