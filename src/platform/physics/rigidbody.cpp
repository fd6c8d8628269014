/*
 * Connects a Rigidbody component to its Box2D body, which the physics world owns and looks up for
 * each call. Enabling adds the body, disabling and destroying take separate paths out of the
 * world. While there is no native body, setters and forces do nothing, and getters fall back to
 * the object's transform or to zero. Callers work in degrees, Box2D in radians.
 */
#include "platform/physics/rigidbody.h"

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/physics_system.h"

namespace rumbler {

namespace {
// Uses FindSystem rather than Get, so merely reading a body's state does not create the physics
// system. Callers must handle null.
b2Body* BodyOf(const Rigidbody& rb) {
    auto* system = Engine::Current().FindSystem<PhysicsSystem>();
    return system ? system->world().BodyOf(rb) : nullptr;
}
}  // namespace

void Rigidbody::OnEnable() {
    PhysicsSystem::Get().world().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* system = Engine::Current().FindSystem<PhysicsSystem>()) system->world().DisableBody(*this);
}

void Rigidbody::OnDestroy() {
    if (auto* system = Engine::Current().FindSystem<PhysicsSystem>()) system->world().RemoveBody(*this);
}

Vec2 Rigidbody::velocity() const {
    b2Body* b = BodyOf(*this);
    return b ? FromB2(b->GetLinearVelocity()) : Vec2{};
}

// A zero velocity does not wake a sleeping body. The world is told as well, with nullopt for the
// spin because only the linear part was set here.
void Rigidbody::SetVelocity(Vec2 v) {
    if (b2Body* b = BodyOf(*this)) {
        b->SetLinearVelocity(ToB2(v));
        if (v.Length() > 0) b->SetAwake(true);
        PhysicsSystem::Get().world().SetKinematicVelocity(*this, v, std::nullopt);
    }
}

float Rigidbody::angularVelocity() const {
    b2Body* b = BodyOf(*this);
    return b ? b->GetAngularVelocity() * kRadToDeg : 0;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (b2Body* b = BodyOf(*this)) {
        b->SetAngularVelocity(degreesPerSecond * kDegToRad);
        if (degreesPerSecond != 0) b->SetAwake(true);
        // Passes the current linear velocity along with the new spin, which is in radians here.
        PhysicsSystem::Get().world().SetKinematicVelocity(*this, velocity(), degreesPerSecond * kDegToRad);
    }
}

// Acts at the centre of mass, so it adds no spin. As with the other forces and impulses, the true
// argument wakes a sleeping body, and Box2D ignores the call unless the body is dynamic.
void Rigidbody::AddForce(Vec2 newtons) {
    if (b2Body* b = BodyOf(*this)) b->ApplyForceToCenter(ToB2(newtons), true);
}

void Rigidbody::AddRelativeForce(Vec2 localNewtons) {
    // GetWorldVector rotates without translating: on a body turned 90 degrees, a local force of
    // (1, 0) pushes along world (0, 1).
    if (b2Body* b = BodyOf(*this)) b->ApplyForceToCenter(b->GetWorldVector(ToB2(localNewtons)), true);
}

// A line of force that misses the centre of mass also turns the body.
void Rigidbody::AddForceAtPosition(Vec2 newtons, Vec2 worldPoint) {
    if (b2Body* b = BodyOf(*this)) b->ApplyForce(ToB2(newtons), ToB2(worldPoint), true);
}

void Rigidbody::AddTorque(float newtonMetres) {
    if (b2Body* b = BodyOf(*this)) b->ApplyTorque(newtonMetres, true);
}

void Rigidbody::AddImpulse(Vec2 newtonSeconds) {
    if (b2Body* b = BodyOf(*this)) b->ApplyLinearImpulseToCenter(ToB2(newtonSeconds), true);
}

void Rigidbody::AddImpulseAtPosition(Vec2 newtonSeconds, Vec2 worldPoint) {
    if (b2Body* b = BodyOf(*this)) b->ApplyLinearImpulse(ToB2(newtonSeconds), ToB2(worldPoint), true);
}

Vec2 Rigidbody::position() const {
    b2Body* b = BodyOf(*this);
    return b ? FromB2(b->GetPosition()) : transform().position().xy();
}

float Rigidbody::rotation() const {
    b2Body* b = BodyOf(*this);
    return b ? b->GetAngle() * kRadToDeg : transform().rotation();
}

// The centre of mass can differ from the body's origin; without a native body the origin stands in
// for it.
Vec2 Rigidbody::worldCenterOfMass() const {
    b2Body* b = BodyOf(*this);
    return b ? FromB2(b->GetWorldCenter()) : position();
}

float Rigidbody::currentMass() const {
    b2Body* b = BodyOf(*this);
    return b ? b->GetMass() : 0;
}

// False also when there is no native body, so false alone does not mean the body is being
// simulated.
bool Rigidbody::IsSleeping() const {
    b2Body* b = BodyOf(*this);
    return b && !b->IsAwake();
}

void Rigidbody::WakeUp() {
    if (b2Body* b = BodyOf(*this)) b->SetAwake(true);
}

void RegisterRigidbody() {
    RegisterComponent<Rigidbody>(
        "Rigidbody",
        {Field("bodyType", &Rigidbody::bodyType), Field("mass", &Rigidbody::mass),
         Field("gravityScale", &Rigidbody::gravityScale), Field("linearDrag", &Rigidbody::linearDrag),
         Field("angularDrag", &Rigidbody::angularDrag), Field("freezeRotation", &Rigidbody::freezeRotation),
         Field("canSleep", &Rigidbody::canSleep), Field("simulated", &Rigidbody::simulated)});
}

}  // namespace rumbler
