#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"

namespace rumbler {

struct BodyRecord;

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

// A simulated body. It follows its object: moving, rotating or re-parenting the object (or an
// ancestor) by code carries the body along at the next physics step. A kinematic body is given
// the velocity that reaches the new pose within that step (so it pushes what is in its way); a
// dynamic or static body is placed there and keeps its own velocity, so a dynamic body carried
// by a parent moved by code rides along and still falls, rolls and collides on its own; one
// joined to a kinematic ancestor that reaches its pose by velocity is left to the joint, which
// brings it along during the step (placing it too would carry it twice). Jumps
// longer than 1.5 units in one step are placed directly for every kind. After each step a
// dynamic or kinematic body writes its simulated world pose back to its object (parents before
// children, so each object's world pose is its body's). A body moved by the simulation does not
// carry its children's bodies: each child body has its own simulated pose. While its object is
// inactive the body leaves the simulation and returns where its object is.
//
// The fields are picked up at the start of each physics step.
class Rigidbody : public Component {
  public:
    BodyType bodyType = BodyType::Dynamic;
    float mass = 0;  // kilograms; 0 = from the colliders' density and area
    float gravityScale = 1;
    float linearDrag = 0;       // per second: speed falls by the factor 1 / (1 + dt · drag) each step
    float angularDrag = 0.05f;  // per second, likewise for spin
    bool freezeRotation = false;
    // False keeps the body awake at rest, so a still body goes on feeling what it touches.
    bool canSleep = true;
    bool simulated = true;  // false: out of the simulation, as if its object were inactive

    Vec2 velocity() const;  // world units per second
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    // Forces last one physics step: apply them from FixedUpdate every step they should act.
    void AddForce(Vec2 newtons);
    // `local` along the body's right (x) and up (y) directions.
    void AddRelativeForce(Vec2 localNewtons);
    void AddForceAtPosition(Vec2 newtons, Vec2 worldPoint);
    void AddTorque(float newtonMetres);
    void AddImpulse(Vec2 newtonSeconds);
    void AddImpulseAtPosition(Vec2 newtonSeconds, Vec2 worldPoint);

    Vec2 position() const;   // world, the body's origin (the object's position)
    float rotation() const;  // world, degrees counter-clockwise
    Vec2 worldCenterOfMass() const;
    float currentMass() const;  // kilograms, as simulated
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    BodyRecord* record_ = nullptr;
};

}  // namespace rumbler
