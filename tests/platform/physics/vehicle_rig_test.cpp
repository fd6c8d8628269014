/*
 * Checks wheel joints on a small two-wheeled car: the motor drives it both ways, drag stops it
 * once the motor is off, and a disabled joint lets go of its wheel. Each test constructs its
 * Engine before MakeCar creates objects, advances the simulation with Steps, then reads bodies and
 * joints back through the raw pointers in TestCar.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics_test_rig.h"
#include "platform/physics/wheel_joint.h"

namespace rumbler::test {
namespace {

// The pointers own nothing. Wheels and joints share an index: 0 is at x -0.7, 1 at x 0.7.
struct TestCar {
    GameObject* body;
    std::vector<GameObject*> wheels;
    std::vector<WheelJoint*> joints;
};

TestCar MakeCar(Vec2 at) {
    TestCar car;
    car.body = &MakeBox("Car", at, {2, 0.5f}, BodyType::Dynamic);
    for (float x : {-0.7f, 0.7f}) {
        GameObject& wheel = GameObject::Create("Wheel");
        // The wheel starts at the joint's anchor, the same offset from the body. For a car at y
        // 0.8 its centre is at 0.35, so the radius of 0.3 puts its lowest point at 0.05.
        wheel.transform().SetPosition({at + Vec2{x, -0.45f}});
        wheel.AddComponent<Rigidbody>();
        auto& circle = wheel.AddComponent<CircleCollider>();
        circle.radius = 0.3f;
        circle.friction = 1;
        auto& joint = car.body->AddComponent<WheelJoint>();
        joint.connectedBody = wheel.GetComponent<Rigidbody>();
        joint.anchor = {x, -0.45f};
        joint.maxMotorTorque = 200;
        car.wheels.push_back(&wheel);
        car.joints.push_back(&joint);
    }
    return car;
}

class WheelMotor : public ::testing::TestWithParam<float> {};

TEST_P(WheelMotor, PositiveSpeedDrivesTowardsPlusXAndNegativeBack) {
    const float speed = GetParam();
    Engine engine;
    MakeGround(0, -100, 100);
    TestCar car = MakeCar({0, 0.8f});
    Steps(engine, 60);  // settle on the suspension
    ASSERT_TRUE(car.joints[0]->connected());
    for (WheelJoint* j : car.joints) {
        j->useMotor = true;
        j->motorSpeed = speed;
    }
    Steps(engine, 180);
    const float travelled = car.body->transform().position().x;
    // The sign folds both directions into one check: at -720 the car must end below x = -3.
    EXPECT_GT(travelled * (speed > 0 ? 1 : -1), 3);
    EXPECT_GT(car.joints[0]->jointSpeed() * speed, 0);  // reported in the same sense
}

INSTANTIATE_TEST_SUITE_P(Directions, WheelMotor, ::testing::Values(720.f, -720.f));

TEST(PhysicsWheelJoint, LinearDragBrakesTheFreeRollingCarToAStop) {
    Engine engine;
    MakeGround(0, -100, 200);
    TestCar car = MakeCar({0, 0.8f});
    for (WheelJoint* j : car.joints) {
        j->useMotor = true;
        j->motorSpeed = 900;
    }
    Steps(engine, 180);
    auto* rb = car.body->GetComponent<Rigidbody>();
    ASSERT_GT(rb->velocity().x, 2);
    // The motor goes off first, or it would keep working against the drag. The wheels are bodies
    // of their own, so they need the drag too.
    for (WheelJoint* j : car.joints) j->useMotor = false;
    for (GameObject* o : {car.body, car.wheels[0], car.wheels[1]}) o->GetComponent<Rigidbody>()->linearDrag = 8;
    Steps(engine, 180);
    EXPECT_LT(std::abs(rb->velocity().x), 0.05f);
}

TEST(PhysicsWheelJoint, DisablingTheJointDisconnectsTheWheel) {
    Engine engine;
    MakeGround(0, -100, 100);
    TestCar car = MakeCar({0, 3});
    Steps(engine, 3);
    ASSERT_TRUE(car.joints[1]->connected());
    car.joints[1]->SetEnabled(false);
    EXPECT_FALSE(car.joints[1]->connected());
    // A joint still holding the wheel would pull it back towards the car, well short of x = 19.
    car.wheels[1]->transform().SetPosition({20, 5});  // free to go anywhere now
    Steps(engine, 3);
    EXPECT_GT(car.wheels[1]->GetComponent<Rigidbody>()->position().x, 19);
    car.joints[1]->SetEnabled(true);
    Steps(engine, 3);
    EXPECT_TRUE(car.joints[1]->connected());
}

}  // namespace
}  // namespace rumbler::test
