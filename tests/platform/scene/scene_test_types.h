/*
 * Provides the component that scene files in the tests attach to objects, and the path to their
 * data. Its public fields cover the value kinds a scene can set, from numbers to references, and
 * its hooks write to a shared log when a test supplies one.
 */
#pragma once
// Component types and helpers shared by the scene-file tests.
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/scene/asset_ref.h"
#include "platform/scene/content_library.h"

namespace rumbler::testing {

// Records its lifecycle as "Awake:<object>" / "Start:<object>" / "Update:<object>".
struct SceneTestPower : Component {
    // Shared by all instances and not owned; null turns recording off. A test that points it at a
    // local vector has to reset it before that vector is destroyed.
    static inline std::vector<std::string>* log = nullptr;
    float speed = 1;
    int level = 0;
    std::string label;
    bool on = false;
    ArtRef icon;
    std::vector<int> gears;
    Ref<GameObject> button;
    Ref<SceneTestPower> partner;
    // Set by Awake and not registered below, so it shows what the component saw at that moment and
    // not a value from a scene file.
    bool buttonKnownAtAwake = false;

    void Note(const char* hook) {
        if (log) log->push_back(std::string(hook) + ":" + gameObject().name);
    }
    void Awake() override {
        buttonKnownAtAwake = static_cast<bool>(button);
        Note("Awake");
    }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
};

// The comma expression makes registration part of initialising a variable, so including this
// header is enough. Being inline, the variable is one object across the test sources and registers
// the type once.
inline const bool kSceneTestPower =
    (RegisterComponent<SceneTestPower>(
         "SceneTestPower", {Field("speed", &SceneTestPower::speed), Field("level", &SceneTestPower::level),
                            Field("label", &SceneTestPower::label), Field("on", &SceneTestPower::on),
                            Field("icon", &SceneTestPower::icon), Field("gears", &SceneTestPower::gears),
                            Field("button", &SceneTestPower::button), Field("partner", &SceneTestPower::partner)}),
     true);

inline std::string SceneData(const std::string& folder) {
    return std::string(RUMBLER_TEST_DATA) + "/scene/" + folder;
}

}  // namespace rumbler::testing
