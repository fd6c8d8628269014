#pragma once
#include "platform/math/vec.h"

namespace rumbler {

class GameObject;

// The driving body's physical build, tuned so that driving feels right for a child with the
// motor values of DriveController (1000 degrees per second with 1000 N·m per wheel): it gathers
// speed gently (about 4 units per second after 1 s, full speed of 10.5 after about 3.5 s), climbs
// a 20° hill with a third of its pull to spare, and on ground of friction 0.4 stops from full
// speed within about 2 s braked.
// Scenes mirror these values; the sandbox track, tests and benchmarks build it in code.
struct DrivingRigSettings {
    Vec2 bodySize{6, 2.5f};                        // world units
    float bodyMass = 1200;                         // kilograms: 5 m/s² at full motor torque, a gentle start
    float wheelRadius = 0.6f;                      // world units: full motor speed rolls 10.5 units per second
    float wheelMass = 25;                          // kilograms each
    float wheelFriction = 0.9f;                    // 0..1, grips hills while the motor holds the wheels
    float wheelAngularDrag = 10;                   // per second, the scene's initial drag (as after a brake release)
    float wheelY = -1.4f;                          // world units below the body's centre
    float wheelX[4] = {-2.4f, -0.8f, 0.8f, 2.4f};  // world units, back to front
    float suspensionHz = 4;                        // hertz
    float suspensionDamping = 0.7f;                // 0..1
};

// Builds "行驶汽车" (body, "车轮" with wheels "1".."4" on wheel joints) under `parent` at
// `position`, without components of the game; the caller adds DriveController.
GameObject& BuildDrivingRig(GameObject* parent, Vec2 position, const DrivingRigSettings& settings = {});

}  // namespace rumbler
