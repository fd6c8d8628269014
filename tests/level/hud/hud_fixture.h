/*
 * Gives HUD tests a canvas whose object paths are the ones the controller searches, made without
 * loading a template. The members of HudTest create the panels and controls that tests read or
 * change, and Build adds the remaining buttons and the gauge cells before the controller itself.
 * After that, Frame advances the game by a sixtieth of a second, Click runs a button's action and
 * Shown reads a panel.
 */
#pragma once
// The level HUD built in code with every control it looks for. The controls' own components stay
// disabled, so a test drives them by setting their state and calling their actions.
#include <gtest/gtest.h>

#include <string>

#include "core/state/game_manager.h"
#include "level/hud/game_canvas_controller.h"
#include "level/hud/touch_tablet.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/objects/game_object.h"
#include "platform/ui/text.h"
#include "shared/ui/canvas_button.h"
#include "shared/ui/main_button.h"
#include "vehicle/driver/driver_fixture.h"
#include "vehicle/parts/parts_fixture.h"

namespace rumbler::test {

// The object at `path` under `root`, made with its missing parents.
inline GameObject& MakePath(GameObject& root, const std::string& path) {
    GameObject* at = &root;
    size_t from = 0;
    // Handles one name per round and stops after the round that finds no further slash: "a/b"
    // gives "a", then "b". Parts that already exist are reused, so paths with a common start share
    // their parents.
    for (size_t slash = 0; slash != std::string::npos; from = slash + 1) {
        slash = path.find('/', from);
        std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        GameObject* next = at->Find(name);
        at = next ? next : &GameObject::Create(name, at);
    }
    return *at;
}

// Adds a new T on each call, even where the object already exists, so a path should be given to it
// once per type.
template <class T>
T& Control(GameObject& root, const std::string& path) {
    T& control = MakePath(root, path).AddComponent<T>();
    control.SetEnabled(false);
    return control;
}

// Starts hidden, so a test that sees the panel active knows the HUD showed it.
inline GameObject& Panel(GameObject& root, const std::string& path) {
    GameObject& panel = MakePath(root, path);
    panel.SetActive(false);
    return panel;
}

class HudTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared: the engine and fresh state must stay
    // above the objects, and canvas above the panels and controls hung on it.
    Engine engine;
    FreshGameState fresh{engine};
    SentEvents sent;
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& backMenu = Panel(canvas, "BackMenuPlane");
    GameObject& lose = Panel(canvas, "LosePlane");
    GameObject& finalLose = Panel(canvas, "IsLosePlane");
    GameObject& win = Panel(canvas, "GameWinPlane");
    TouchTablet& pad = Control<TouchTablet>(canvas, "操作按键/方向盘");
    MainButton& jump = Control<MainButton>(canvas, "操作按键/跳");
    MainButton& grab = Control<MainButton>(canvas, "操作按键/抓");
    GameObject& cells = MakePath(canvas, "路程/历程板/显示格");
    Text& percent = Control<Text>(canvas, "路程/历程板/Text");
    GameObject& fuelCells = MakePath(canvas, "燃料/燃料板/显示格");
    Text& fuelPercent = Control<Text>(canvas, "燃料/燃料板/Text");
    // Null until Build, which a test can use to tell whether the HUD exists yet.
    GameCanvasController* hud = nullptr;

    // Adds the HUD (after the tree is complete, as a scene does) and runs its first frame.
    void Build(bool dev = false) {
        for (const char* path : {"BackBtn", "helpBtn", "winBtn", "BackMenuPlane/Tip/Yes", "BackMenuPlane/Tip/No",
                                 "LosePlane/Tip/Yes", "LosePlane/Tip/No", "IsLosePlane/Reset", "GameWinPlane/BackBtn"})
            Control<CanvasButton>(canvas, path);
        Control<MainButton>(canvas, "操作按键/放大");
        Control<MainButton>(canvas, "操作按键/缩小");
        MakePath(canvas, "GameWinPlane/Light");
        // The cells share one name, as the gauge tells them apart by their position in the row.
        for (int i = 0; i < 10; ++i) GameObject::Create("cell", &cells);
        for (int i = 0; i < 10; ++i) GameObject::Create("cell", &fuelCells);
        engine.options.dev = dev;
        hud = &canvas.AddComponent<GameCanvasController>();
        Frame();
    }

    void Frame() { engine.RunFrame(1.0 / 60); }
    // Calls the action directly, so it works on the disabled buttons and inside hidden panels; the
    // path must name an existing button.
    void Click(const std::string& path) { canvas.Find(path)->GetComponent<CanvasButton>()->onClick(); }
    static bool Shown(const GameObject& o) { return o.activeSelf(); }
};

}  // namespace rumbler::test
