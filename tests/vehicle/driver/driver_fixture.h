#pragma once
// A driver built in code, as the level scene builds Pim, and a recorder of event-bus sends.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/anim/armature.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/storage/prefs.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler::test {

// A fresh, in-memory game state for one test's engine.
struct FreshGameState {
    explicit FreshGameState(Engine& engine) {
        engine.prefs = Prefs::InMemory();
        GameManager::ResetMainForTests();
    }
};

// Counts the sends of the names it is asked to watch.
class EventCounter {
  public:
    explicit EventCounter(std::initializer_list<const char*> names) {
        for (const char* n : names) EventSystemManager::Main().AddEvent(&host, n, [this, n] { ++counts[n]; });
    }
    int operator[](const std::string& name) const {
        auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }

  private:
    GameObject& host = GameObject::Create("event counter");
    std::map<std::string, int> counts;
};

inline GameObject& AddChild(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent);
}

class DriverTest : public ::testing::Test {
  protected:
    Engine engine;
    FreshGameState fresh{engine};
    GameObject& pimObject = MakePim();
    PlayerController& pim = *pimObject.GetComponent<PlayerController>();

    static GameObject& MakePim() {
        GameObject& o = GameObject::Create("Pim");
        o.AddComponent<BoxCollider>().size = {0.4f, 0.8f};
        GameObject& body = AddChild(o, "Body");
        AddChild(body, "Hand");
        AddChild(body, "MoveAnim").AddComponent<Armature>();
        AddChild(body, "ClimbAnim").AddComponent<Armature>();
        o.AddComponent<PlayerController>();
        return o;
    }

    void SetUp() override { engine.RunFrame(1.0 / 60); }  // the driver's first frame

    // Presses `key` for one Update: held keys stay down, Space and E count in this frame only.
    void Press(Key key) {
        engine.input.ReleaseAll();
        engine.input.BeginFrame();
        engine.input.SetKey(key, true);
    }
    void ReleaseKeys() {
        engine.input.ReleaseAll();
        engine.input.BeginFrame();
    }
    float Y() const { return pimObject.transform().position().y; }
};

}  // namespace rumbler::test
