/*
 * Gives tests ready-made objects, a record of the callbacks an object receives, and two ways to
 * advance time. The tests here construct an Engine first, then build objects, attach recorders and
 * step. The functions are inline because several test files include them.
 */
#pragma once
// Small builders and a contact recorder shared by the physics tests.
#include <optional>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace rumbler::test {

// Counts every contact callback its object receives.
struct ContactRecorder : Component {
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    // The pointers are good only while the other object exists; the contact points are held in a
    // vector of their own.
    struct Entered {
        GameObject* other;
        Rigidbody* otherBody;
        std::vector<ContactPoint> contacts;
    };
    std::vector<Entered> collisions;
    void OnTriggerEnter(Collider&) override { ++triggerEnter; }
    void OnTriggerStay(Collider&) override { ++triggerStay; }
    void OnTriggerExit(Collider&) override { ++triggerExit; }
    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnter;
        collisions.push_back({&c.gameObject(), c.rigidbody, c.contacts()});
    }
    void OnCollisionStay(const Collision&) override { ++collisionStay; }
    void OnCollisionExit(const Collision&) override { ++collisionExit; }
};

// An object at `position` with a box collider and, unless `type` is empty, a Rigidbody.
inline GameObject& MakeBox(const std::string& name, Vec2 position, Vec2 size,
                           std::optional<BodyType> type = std::nullopt, bool trigger = false) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({position});
    if (type) {
        auto& rb = o.AddComponent<Rigidbody>();
        rb.bodyType = *type;
    }
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return o;
}

inline GameObject& MakeGround(float y = 0, float from = -50, float to = 200) {
    GameObject& o = GameObject::Create("Ground");
    o.AddComponent<EdgeCollider>().points = {{from, y}, {to, y}};
    return o;
}

// Runs whole engine frames, each shorter than the 0.02 s physics step: 6 frames are 0.1 s, or
// about 5 steps. Use PhysicsSteps where a count per step matters.
inline void Steps(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(1.0 / 60);
}

// Calls the physics step directly with no engine frame around it, so the argument is the exact
// number of steps.
inline void PhysicsSteps(int steps) {
    for (int i = 0; i < steps; ++i) PhysicsSystem::Get().PhysicsStep(Time::kFixedDeltaTime);
}

}  // namespace rumbler::test
