#pragma once
// A vehicle interior with a CarController and whichever device children a test needs.
#include <string>

#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/storage/prefs.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/parts/get_tag.h"

namespace rumbler::test {

inline void AddLimits(GameObject& object, float min, float max) {
    object.AddComponent<GetTag>().mainTags = {{"最小值", std::to_string(min)}, {"最大值", std::to_string(max)}};
}

class EnergyFixture {
  public:
    Engine engine;
    GameObject& root = GameObject::Create("汽车");
    GameObject& interior = GameObject::Create("汽车内部", &root);

    EnergyFixture() {
        engine.prefs = Prefs::InMemory();
        GameManager::ResetMainForTests();
    }

    GameObject& Child(GameObject& parent, const std::string& name) { return GameObject::Create(name, &parent); }
    // The vehicle's hub; added after the devices, so that its first frame finds them all.
    CarController& AddCar() { return interior.AddComponent<CarController>(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace rumbler::test
