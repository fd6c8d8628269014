#pragma once
// The garage scene built from its file into a test engine with an in-memory store, so each test
// sets up the progress it needs, opens the garage and looks at what the planes do.
#include <gtest/gtest.h>

#include <string>

#include "core/state/game_manager.h"
#include "garage/house/menu_controller.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/scene/scene_files.h"
#include "platform/storage/prefs.h"
#include "shared/ui/canvas_button.h"

namespace rumbler::test {

class GarageFixture : public ::testing::Test {
  protected:
    Engine engine;

    GarageFixture() {
        engine.input.SetScreenSize({1920, 1080});
        engine.prefs = Prefs::InMemory();
        GameManager::ResetMainForTests();
    }
    ~GarageFixture() override { GameManager::ResetMainForTests(); }

    Prefs& prefs() { return *engine.prefs; }
    GameManager& game() { return GameManager::Main(); }

    // Builds the garage scene and runs its first frames.
    void OpenGarage() {
        engine.world.UnloadScene();
        BuildSceneFromFile(engine.world, "House");
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.input.BeginFrame();
            engine.RunFrame(1.0 / 60);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    GameObject& Find(const std::string& path) {
        GameObject* root = nullptr;
        for (GameObject* o : engine.world.Roots())
            if (o->name == "Canvas") root = o;
        GameObject* found = root ? root->Find(path) : nullptr;
        if (!found) throw std::runtime_error("no \"" + path + "\" in the garage");
        return *found;
    }
    bool Shown(const std::string& path) { return Find(path).activeInHierarchy(); }
    void Click(const std::string& path) { Find(path).GetComponent<CanvasButton>()->onClick(); }
    MenuController& menu() { return *MenuController::Main; }
};

}  // namespace rumbler::test
