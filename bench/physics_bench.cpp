// The physics adapter's step against raw Box2D stepping the same world: a car (a body, four
// wheels on motor-driven wheel joints), 40 boxes, a 2,000-vertex ground chain and 10 trigger
// zones whose stay callbacks run every step.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <memory>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_joint.h"

namespace {

using namespace rumbler;

// Builds one scene twice, through the engine's components and through direct Box2D calls, and
// times a single fixed step of each. The shared constants and placement helpers feed both
// constructors, but sizes, wheel radius and motor torque are written out in each rig and have to
// be edited in pairs. StepRig drives either type through a default constructor that leaves the
// world ready and a Step method.
constexpr int kGroundPoints = 2000;
constexpr int kBoxes = 40;
constexpr int kZones = 10;
// Serves both as world x of the wheels and as x of the joint anchors on the car, which agree
// because the car starts at x = 0.
constexpr float kWheelX[4] = {-0.9f, -0.3f, 0.3f, 0.9f};
constexpr float kMotorDegrees = 600;
constexpr int kStepsPerRun = 1500;  // 30 s of driving, then the rig is rebuilt

float GroundY(float x) {
    return 0.5f * std::sin(x * 0.3f);
}
// Points lie half a unit apart, from x = -10 to 989.5 for i = 1999.
float GroundX(int i) {
    return -10 + i * 0.5f;
}
Vec2 BoxAt(int i) {
    return {5 + i * 2.f, 2 + GroundY(5 + i * 2.f)};
}
// With the 4 by 3 size, zone 0 spans x 8 to 12 and y -0.5 to 2.5, so it reaches down to the lowest
// ground.
Vec2 ZoneAt(int i) {
    return {10 + i * 10.f, 1};
}

// The body is a bare increment, so the adapter's figure carries the cost of delivering the
// callback and little else. RawRig installs no listener.
struct StayCounter : Component {
    long long stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
};

struct AdapterRig {
    // Constructed before the constructor body runs, so the engine exists by the time
    // GameObject::Create, which is passed none, is called.
    Engine engine;
    AdapterRig() {
        std::vector<Vec2> ground;
        for (int i = 0; i < kGroundPoints; ++i) ground.push_back({GroundX(i), GroundY(GroundX(i))});
        GameObject::Create("Ground").AddComponent<EdgeCollider>().points = ground;
        GameObject& car = GameObject::Create("Car");
        car.transform().SetPosition({0, 1.5f});
        car.AddComponent<Rigidbody>();
        car.AddComponent<BoxCollider>().size = {2.4f, 0.5f};
        for (float x : kWheelX) {
            GameObject& wheel = GameObject::Create("Wheel");
            wheel.transform().SetPosition({x, 1.f});
            wheel.AddComponent<Rigidbody>();
            wheel.AddComponent<CircleCollider>().radius = 0.25f;
            auto& joint = car.AddComponent<WheelJoint>();
            joint.connectedBody = wheel.GetComponent<Rigidbody>();
            joint.anchor = {x, -0.5f};
            joint.useMotor = true;
            joint.motorSpeed = kMotorDegrees;
            joint.maxMotorTorque = 50;
        }
        for (int i = 0; i < kBoxes; ++i) {
            GameObject& box = GameObject::Create("Box");
            box.transform().SetPosition({BoxAt(i)});
            box.AddComponent<Rigidbody>();
            box.AddComponent<BoxCollider>().size = {0.4f, 0.4f};
        }
        for (int i = 0; i < kZones; ++i) {
            GameObject& zone = GameObject::Create("Zone");
            zone.transform().SetPosition({ZoneAt(i)});
            auto& box = zone.AddComponent<BoxCollider>();
            box.size = {4, 3};
            box.isTrigger = true;
            zone.AddComponent<StayCounter>();
        }
        engine.RunFrame(0);  // Awake / Start
    }
    // Calls the physics system directly, leaving the rest of an engine frame out of the figure.
    void Step() { engine.System<PhysicsSystem>().PhysicsStep(Time::kFixedDeltaTime); }
};

struct RawRig {
    b2World world{{0, -9.81f}};
    RawRig() {
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        std::vector<b2Vec2> points;
        // Runs from right to left because Box2D chains collide on one side only, to the right of
        // their direction; here that side faces up.
        for (int i = kGroundPoints - 1; i >= 0; --i) points.push_back({GroundX(i), GroundY(GroundX(i))});
        b2ChainShape chain;
        // Ghost vertices extend each end by one segment, to x = 990 and x = -10.5.
        const b2Vec2 prev = points[0] + (points[0] - points[1]);
        const b2Vec2 next = points.back() + (points.back() - points[points.size() - 2]);
        chain.CreateChain(points.data(), static_cast<int32>(points.size()), prev, next);
        AddFixture(ground, chain, false);

        b2Body* car = Dynamic({0, 1.5f});
        b2PolygonShape hull;
        // SetAsBox takes half extents, so this is the adapter's 2.4 by 0.5 hull.
        hull.SetAsBox(1.2f, 0.25f);
        AddFixture(car, hull, false);
        for (float x : kWheelX) {
            b2Body* wheel = Dynamic({x, 1.f});
            b2CircleShape tyre;
            tyre.m_radius = 0.25f;
            AddFixture(wheel, tyre, false);
            b2WheelJointDef def;
            def.bodyA = car;
            def.bodyB = wheel;
            def.localAnchorA = {x, -0.5f};
            def.localAnchorB = wheel->GetLocalPoint(car->GetWorldPoint(def.localAnchorA));
            def.localAxisA = {0, 1};
            // Turns 4 Hz and a damping ratio of 0.7 into spring values using both bodies' masses,
            // so the fixtures must be attached first.
            b2LinearStiffness(def.stiffness, def.damping, 4, 0.7f, car, wheel);
            def.enableMotor = true;
            // Box2D wants radians per second, counter-clockwise positive: 600 degrees becomes
            // about -10.47, which rolls the car towards +x.
            def.motorSpeed = -kMotorDegrees * b2_pi / 180;
            def.maxMotorTorque = 50;
            world.CreateJoint(&def);
        }
        for (int i = 0; i < kBoxes; ++i) {
            b2PolygonShape box;
            box.SetAsBox(0.2f, 0.2f);
            AddFixture(Dynamic({BoxAt(i).x, BoxAt(i).y}), box, false);
        }
        b2BodyDef zoneDef;
        for (int i = 0; i < kZones; ++i) {
            zoneDef.position = {ZoneAt(i).x, ZoneAt(i).y};
            b2PolygonShape zone;
            zone.SetAsBox(2, 1.5f);
            AddFixture(world.CreateBody(&zoneDef), zone, true);
        }
    }
    b2Body* Dynamic(b2Vec2 at) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        def.angularDamping = 0.05f;
        return world.CreateBody(&def);
    }
    static void AddFixture(b2Body* body, const b2Shape& shape, bool sensor) {
        b2FixtureDef def;
        // CreateFixture clones the shape, so callers may pass a local one.
        def.shape = &shape;
        def.density = 1;
        def.friction = 0.4f;
        def.isSensor = sensor;
        body->CreateFixture(&def);
    }
    void Step() { world.Step(Time::kFixedDeltaTime, 8, 3); }
};

template <class Rig>
void StepRig(benchmark::State& state) {
    auto rig = std::make_unique<Rig>();
    int steps = 0;
    for (auto _ : state) {
        if (++steps == kStepsPerRun) {
            state.PauseTiming();
            // Frees the old rig first; assignment alone would build the second while the first
            // still lived.
            rig.reset();
            rig = std::make_unique<Rig>();
            // The step below still runs on the new rig, so the first rig gets 1,499 steps and each
            // later full run 1,500.
            steps = 0;
            state.ResumeTiming();
        }
        rig->Step();
    }
}

void AdapterStep(benchmark::State& state) {
    StepRig<AdapterRig>(state);
}
void RawStep(benchmark::State& state) {
    StepRig<RawRig>(state);
}

BENCHMARK(AdapterStep)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(RawStep)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
