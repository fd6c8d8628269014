#pragma once
// Box2D-facing bookkeeping shared by the physics internals. Never included outside
// src/platform/physics/.
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "platform/math/vec.h"

namespace rumbler {

class Collider;
class GameObject;
class Joint;
class Rigidbody;
struct ColliderRecord;

// One native body: a Rigidbody's, or the static body of one collider without a Rigidbody.
struct BodyRecord {
    uint64_t id = 0;         // creation order; orders everything that affects results
    size_t slot = 0;         // index in the world's body list
    b2Body* body = nullptr;  // nullptr until built
    Rigidbody* rigidbody = nullptr;
    GameObject* object = nullptr;             // whose pose the body follows
    ColliderRecord* ownerCollider = nullptr;  // for a collider's own static body
    std::vector<ColliderRecord*> colliders;
    unsigned long long seenVersion = 0;  // the object's poseVersion after our last sync or write
    int depth = 0;                       // ancestors of the object; parents write back first
    bool placed = false;                 // false: take the object's pose without carrying velocity
    bool following = false;              // kinematic: moving towards a pose game code set
    Vec2 ownVelocity;                    // kinematic: velocity game code asked for, units per second
    float ownAngularVelocity = 0;        // radians per second
    bool velocitySetByCode = false;      // game code set the velocity since the last step
    bool synced = false;                 // its object's pose was taken over in this step's sync
    bool riding = false;                 // dynamic: rode its carrier by velocity in the last step
    b2Vec2 velocityBeforeSync{0, 0};     // the body's velocity when this step's sync began
    float angularBeforeSync = 0;         // radians per second
    float appliedMass = -1;              // kilograms last forced, -1 = none
    bool massDirty = true;
    bool retired = false;
};

struct ColliderRecord {
    uint64_t id = 0;
    size_t slot = 0;               // index in the world's collider list
    Collider* collider = nullptr;  // nullptr once the collider has left
    BodyRecord* body = nullptr;    // nullptr until built
    std::vector<b2Fixture*> fixtures;
    int layer = 0;
    bool isTrigger = false;
    float friction = 0, bounciness = 0, density = 0;
    // The collider object's pose in its body's frame when the fixtures were made.
    Vec2 localPosition;
    float localRotation = 0;  // degrees
    Vec2 scale{1, 1};
    unsigned long long seenVersion = 0;
    unsigned long long seenVersionInBody = 0;  // of the part of its pose below its body's object
    bool dirty = true;                         // fixtures must be (re)made
};

struct JointRecord {
    uint64_t id = 0;
    Joint* joint = nullptr;
    b2Joint* native = nullptr;
    BodyRecord* bodyA = nullptr;
    BodyRecord* bodyB = nullptr;  // nullptr = the world
};

// What a joint component needs to make or update its native joint.
struct JointBuild {
    b2World& world;
    b2Body* bodyA;  // the joint's own object's body
    b2Body* bodyB;  // the connected body, or the world's fixed body
    bool connectedToWorld;
    b2Joint* native = nullptr;  // set by CreateNative
};

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline ColliderRecord* RecordOf(const b2Fixture* f) {
    // GetUserData has no const overload in 2.4.1.
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace rumbler
