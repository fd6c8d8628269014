#pragma once
// Shared by the vehicle part and hazard tests: a driver stand-in, hand-made contacts and a
// recorder of event-bus sends.
#include <string>
#include <vector>

#include "core/events/event_system_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/storage/prefs.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler::test {

// Every name sent on the bus while it lives, in order.
class SentEvents {
  public:
    SentEvents() {
        EventSystemManager::Main().onSend = [this](const std::string& name, int) { names.push_back(name); };
    }
    ~SentEvents() { EventSystemManager::Main().onSend = nullptr; }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : names) n += s == name;
        return n;
    }
    std::vector<std::string> names;
};

// An engine with in-memory preferences, current for the test's life.
struct PartsEngine {
    PartsEngine() { engine.prefs = Prefs::InMemory(); }
    Engine engine;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    // Runs whole frames until exactly `n` more physics steps have run (n a multiple of 3 keeps
    // the frame rhythm of 3 steps per 5 frames from overshooting).
    void PhysicsSteps(int n) {
        long long until = engine.time.fixedStepCount + n;
        while (engine.time.fixedStepCount < until) engine.RunFrame(1.0 / 60);
    }
};

// A collider carrying the driver component, which stays disabled so it never moves itself.
inline BoxCollider& MakeDriver(const std::string& name = "Pim") {
    GameObject& pim = GameObject::Create(name);
    pim.AddComponent<PlayerController>().SetEnabled(false);
    return pim.AddComponent<BoxCollider>();
}

// A collider without the driver component (a fuel cube, a wall).
inline BoxCollider& MakeThing(const std::string& name = "Cube") {
    return GameObject::Create(name).AddComponent<BoxCollider>();
}

inline Collision ContactWith(Collider& other) {
    Collision c;
    c.collider = &other;
    return c;
}

}  // namespace rumbler::test
