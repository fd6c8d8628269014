/*
 * Creates the body, a wheel holder below it and four wheels, each joined to the body by its own
 * spring joint. Names and structure follow what DriveController::FindParts looks up: holder "车轮",
 * then "1" to "4". Add that component after this returns, because its Awake searches for the
 * wheels.
 */
#include "vehicle/propulsion/driving_rig.h"

#include <string>

#include "platform/objects/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_joint.h"

namespace rumbler {

GameObject& BuildDrivingRig(GameObject* parent, Vec2 position, const DrivingRigSettings& s) {
    GameObject& body = GameObject::Create("行驶汽车", parent);
    body.transform().SetLocalPosition({position, 0});
    auto& rig = body.AddComponent<Rigidbody>();
    rig.mass = s.bodyMass;
    body.AddComponent<BoxCollider>().size = s.bodySize;
    GameObject& wheels = GameObject::Create("车轮", &body);
    for (int i = 0; i < 4; ++i) {
        GameObject& wheel = GameObject::Create(std::to_string(i + 1), &wheels);
        // One point serves as wheel position and joint anchor; the two agree as long as the holder
        // sits at the body's origin.
        const Vec2 anchor{s.wheelX[i], s.wheelY};
        wheel.transform().SetLocalPosition({anchor, 0});
        auto& wheelRig = wheel.AddComponent<Rigidbody>();
        wheelRig.mass = s.wheelMass;
        wheelRig.angularDrag = s.wheelAngularDrag;
        auto& circle = wheel.AddComponent<CircleCollider>();
        circle.radius = s.wheelRadius;
        circle.friction = s.wheelFriction;
        auto& joint = body.AddComponent<WheelJoint>();
        joint.anchor = anchor;
        joint.frequency = s.suspensionHz;
        joint.dampingRatio = s.suspensionDamping;
        joint.connectedBody = &wheelRig;
    }
    return body;
}

}  // namespace rumbler
