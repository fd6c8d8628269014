/*
 * Builds a small world for the hook tests: a home object carrying the hook and its line, plus a
 * separate hand and driver. The constructor puts the hook at a known offset and rotation, gives
 * the driver its hand and then runs one frame, so a test body starts with the parts already
 * connected.
 */
#pragma once
// A traction device's hook at home on its device, the line beside it, a driver's hand and a
// stand-in driver whose own updates are off (tests move the hand themselves).
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/line_renderer.h"
#include "platform/storage/prefs.h"
#include "shared/traction/set_line_pos.h"
#include "shared/traction/shackle.h"
#include "shared/traction/traction_tools.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler::test {

class TractionHookFixture {
  public:
    // Members are initialised in the order they are declared, so the engine exists before the
    // objects below are created and is destroyed after the other members.
    Engine engine;
    GameObject& home = GameObject::Create("前牵引");
    GameObject& hookObject = GameObject::Create("牵引器", &home);
    GameObject& lineObject = GameObject::Create("连接线", &home);
    GameObject& hand = GameObject::Create("Hand");
    GameObject& pim = GameObject::Create("Pim");
    TractionTools& hook = hookObject.AddComponent<TractionTools>();
    SetLinePos& line = lineObject.AddComponent<SetLinePos>();
    PlayerController& driver = pim.AddComponent<PlayerController>();

    static constexpr Vec3 kHomePos{0.5f, -1, -3};
    static constexpr float kHomeRot = 15;

    TractionHookFixture() {
        engine.prefs = Prefs::InMemory();
        home.transform().SetPosition({10, 2});
        hookObject.transform().SetLocalPosition(kHomePos);
        hookObject.transform().SetLocalRotation(kHomeRot);
        hookObject.AddComponent<BoxCollider>().isTrigger = true;
        lineObject.AddComponent<LineRenderer>();
        driver.SetEnabled(false);
        driver.mainHand = Ref<GameObject>(&hand);
        // Comes last so that the first frame sees the finished set-up; tests read hook.mainParent
        // and hook.line without running a frame of their own.
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    void HandAt(Vec3 world) { hand.transform().SetPosition(world); }
    // Compares exactly, without tolerance: a hook that comes home must get its stored local values
    // back, not recomputed ones. Scale is not compared.
    bool AtHome() const {
        return hookObject.parent() == &home && hookObject.transform().localPosition() == kHomePos &&
               hookObject.transform().localRotation() == kHomeRot && !hook.isInHand && !hook.isInShackle;
    }
};

}  // namespace rumbler::test
