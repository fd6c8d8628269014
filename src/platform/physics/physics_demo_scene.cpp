// "PhysicsDemo": a four-wheeled car rig driving over a hill of edge chain, for tuning by hand and
// as a headless check (`--scene PhysicsDemo --seconds 4 --state s.json` reports how far it went).
#include <algorithm>
#include <cmath>

#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_joint.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"

namespace rumbler {

namespace {

// Each offset places a wheel and also anchors its joint on the car, so wheel centre and anchor
// stay together.
constexpr float kWheelX[4] = {-1.0f, -0.35f, 0.35f, 1.0f};
constexpr float kWheelRadius = 0.32f;
// With the wheels rolling without slip, 900 degrees per second is about 15.7 radians per second,
// which at radius 0.32 drives the car at about 5 units per second.
constexpr float kMotorSpeed = 900;  // degrees per second, forward

// Remembers where the car started and how high it climbed.
struct DemoProbe : Component {
    // highest starts far below the scene, so the first FixedUpdate replaces it with a real height.
    float startX = 0, highest = -1e9f;
    void Start() override { startX = transform().position().x; }
    void FixedUpdate() override { highest = std::max(highest, transform().position().y); }
};

// Keeps the camera on the car.
struct DemoFollow : Component {
    Ref<GameObject> target;
    // Runs after the frame's updates and follows x only: the height stays at 1.5, so the hill does
    // not move the view up and down. With no target the camera stays where it is.
    void LateUpdate() override {
        if (GameObject* t = target.get()) transform().SetPosition({t->transform().position().x + 3, 1.5f, -10});
    }
};

// Samples the ground every 0.5 units. At x = 4, t is -0.5 and the cosine is 0, giving height 0.75;
// at x = 6 it peaks at 1.5, and at x = 2 and 10 it meets the flat ground without a step.
std::vector<Vec2> HillPoints() {
    std::vector<Vec2> points;
    for (float x = -15; x <= 90; x += 0.5f) {
        const float t = (x - 6) / 4;  // a smooth hill 1.5 units high between x = 2 and x = 10
        points.push_back({x, std::abs(t) < 1 ? 1.5f * 0.5f * (1 + std::cos(t * 3.14159265f)) : 0});
    }
    return points;
}

void Outline(GameObject& o, std::vector<Vec2> points, Color color, int order) {
    auto& line = o.AddComponent<LineRenderer>();
    line.points = std::move(points);
    line.width = 0.08f;
    line.color = color;
    line.sortingOrder = order;
}

// Steps of 15 degrees make 25 points, the last one back on the first to close the circle. The
// extra point at the centre draws the spoke, which makes the wheel's rotation visible.
std::vector<Vec2> CircleWithSpoke(float r) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 24; ++i) points.push_back(Vec2{r, 0}.Rotated(i * 15.f));
    points.push_back({0, 0});
    return points;
}

// Builds the body first, then four separate wheel objects, each tied to the car by its own
// motorised joint. The wheels are not children of the car, so each one moves by its own simulated
// pose.
GameObject& BuildCar(World& world, Vec2 at) {
    GameObject& car = world.CreateObject("DemoCar");
    car.transform().SetPosition({at});
    car.AddComponent<Rigidbody>();
    car.AddComponent<BoxCollider>().size = {2.6f, 0.6f};
    Outline(car, {{-1.3f, -0.3f}, {1.3f, -0.3f}, {1.3f, 0.3f}, {-1.3f, 0.3f}, {-1.3f, -0.3f}}, {0.95f, 0.45f, 0.2f, 1},
            2);
    car.AddComponent<DemoProbe>();
    for (float x : kWheelX) {
        GameObject& wheel = world.CreateObject("DemoWheel");
        wheel.transform().SetPosition({at + Vec2{x, -0.55f}});
        wheel.AddComponent<Rigidbody>();
        auto& tyre = wheel.AddComponent<CircleCollider>();
        tyre.radius = kWheelRadius;
        tyre.friction = 1;
        Outline(wheel, CircleWithSpoke(kWheelRadius), {0.2f, 0.2f, 0.25f, 1}, 3);
        auto& joint = car.AddComponent<WheelJoint>();
        joint.connectedBody = wheel.GetComponent<Rigidbody>();
        // The same offset that placed the wheel, usable as a local anchor because the car is built
        // unrotated.
        joint.anchor = {x, -0.55f};
        joint.useMotor = true;
        joint.motorSpeed = kMotorSpeed;
        joint.maxMotorTorque = 80;
    }
    return car;
}

// Adds no section when the scene has no car. overTheHill needs both tests: x beyond 10 is past the
// hill's far foot, and a centre height above 1.5, from a start at 1, shows that the car climbed.
void WriteDemoState(nlohmann::ordered_json& state) {
    GameObject* car = Engine::Current().world.Find("DemoCar");
    if (!car) return;
    auto* probe = car->GetComponent<DemoProbe>();
    const Vec3 p = car->transform().position();
    state["physicsDemo"] = {{"startX", probe->startX},
                            {"carX", p.x},
                            {"carY", p.y},
                            {"travelled", p.x - probe->startX},
                            {"highestY", probe->highest},
                            {"overTheHill", p.x > 10 && probe->highest > 1.5f}};
}

void BuildPhysicsDemo(World& world, const std::string&) {
    GameObject& ground = world.CreateObject("DemoGround");
    ground.AddComponent<EdgeCollider>().points = HillPoints();
    Outline(ground, HillPoints(), {0.3f, 0.65f, 0.3f, 1}, 1);
    // Must follow Outline, which creates the renderer and sets its width to 0.08.
    ground.GetComponent<LineRenderer>()->width = 0.15f;
    GameObject& car = BuildCar(world, {-3, 1});

    GameObject& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 5;
    cam.AddComponent<DemoFollow>().target = &car;

    static Engine* writerAddedTo = nullptr;  // one state section per engine
    if (writerAddedTo != &Engine::Current()) {
        writerAddedTo = &Engine::Current();
        Engine::Current().stateWriters.push_back(WriteDemoState);
    }
}

}  // namespace

void RegisterPhysicsDemoScene() {
    AppHooks::Get().codeScenes["PhysicsDemo"] = BuildPhysicsDemo;
}

}  // namespace rumbler
