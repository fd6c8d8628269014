#include <gtest/gtest.h>

#include "parts_fixture.h"
#include "platform/objects/transform.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/slider_joint.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler::test {
namespace {

// A button on a slider whose weak motor springs it back to rest, as in the vehicle, and a
// kinematic driver beside it.
struct SprungButton {
    GameObject& button;
    DeviceBtn& btn;
    Rigidbody& driverBody;
    PlayerController& driver;
    int clicks = 0;
};

SprungButton MakeSprungButton(Collider& face, float pressedTowardsX) {
    GameObject& button = face.gameObject();
    auto& buttonBody = button.AddComponent<Rigidbody>();
    buttonBody.freezeRotation = true;
    auto& btn = button.AddComponent<DeviceBtn>();
    btn.setDistance = 0.3f;
    btn.letThrough = true;

    GameObject& frame = GameObject::Create("Frame");
    frame.AddComponent<Rigidbody>().bodyType = BodyType::Static;
    auto& slider = frame.AddComponent<SliderJoint>();
    slider.axis = {pressedTowardsX, 0};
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
    return {button, btn, driverBody, *driver.gameObject().GetComponent<PlayerController>()};
}

void Walk(SprungButton& b, float speed) {
    b.driverBody.SetVelocity({speed, 0});
    b.driver.nextMove = {speed, 0};
}

// Pressed, the button lets the driver walk on through it; once he is out of it and it has sprung
// back, the next walk into it clicks again.
TEST(DeviceBtnPhysics, ADriverWalksIntoAButtonClicksItAndWalksOnThroughIt) {
    PartsEngine e;
    PhysicsSystem::Get().settings.gravity = {0, 0};
    GameObject& button = GameObject::Create("Btn");
    button.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
    SprungButton b = MakeSprungButton(*button.GetComponent<BoxCollider>(), 1);
    b.btn.onClick = [&b] { ++b.clicks; };
    for (int pass = 0; pass < 2; ++pass) {
        b.driverBody.transform().SetPosition({-1.5f, 0, 0});
        Walk(b, 2);
        e.Frames(90);
        EXPECT_EQ(b.clicks, pass + 1);
        EXPECT_GT(b.driverBody.transform().position().x, 1.2f) << "walked on past the pressed button";
        EXPECT_LT(b.button.transform().localPosition().x, 0.1f) << "sprung back behind him";
    }
}

// Solid only on its face (a one-sided edge), the button is passed from behind; meeting the face
// from behind shoves it the way it is pressed, and that is no press.
TEST(DeviceBtnPhysics, WalkingPastAButtonFromBehindDoesNotPressIt) {
    PartsEngine e;
    PhysicsSystem::Get().settings.gravity = {0, 0};
    GameObject& button = GameObject::Create("Btn");
    // Pressed leftwards: its face on its right, solid towards a driver coming from the right;
    // the points run down the world. The driver comes from the left.
    button.AddComponent<EdgeCollider>().points = {{0.25f, 0.3f}, {0.25f, -0.3f}};
    SprungButton b = MakeSprungButton(*button.GetComponent<EdgeCollider>(), -1);
    b.btn.onClick = [&b] { ++b.clicks; };
    b.driverBody.transform().SetPosition({-1.5f, 0, 0});
    Walk(b, 2);
    e.Frames(90);
    EXPECT_EQ(b.clicks, 0);
    EXPECT_GT(b.driverBody.transform().position().x, 1.2f);
}

}  // namespace
}  // namespace rumbler::test
