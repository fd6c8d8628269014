/*
 * Follows a hand-held tool from its rest on a device into the driver's hand and back. Taking it in
 * moves it under the hand, starts a looping sound and shows its particles; putting it out undoes
 * all of this and restores the rest pose. A second test covers how touching the tool makes it
 * reachable to the driver and how leaving clears that again.
 */
#include "vehicle/hazard/get_device_tools.h"

#include <gtest/gtest.h>

#include "core/audio/audio_manager.h"
#include "hazard_fixture.h"
#include "platform/audio/audio_source.h"
#include "shared/traction/set_line_pos.h"

namespace rumbler::test {
namespace {

struct ToolHandleRig : HazardRig {
    ToolHandleRig() {
        GameObject& device = GameObject::Create("维修装置", &car->gameObject());
        line = &GameObject::Create("连接线", &device).AddComponent<SetLinePos>();
        GameObject& handle = GameObject::Create("维修工具", &device);
        // An uneven position and a rotation of 30 make the rest pose differ from the zeroed pose
        // in the hand, so a missing restore would show.
        handle.transform().SetLocalPosition({1.5f, -2, 0});
        handle.transform().SetLocalRotation(30);
        particles = &GameObject::Create("粒子", &handle);
        particles->SetActive(false);
        tool = &handle.AddComponent<GetDeviceTools>();
        tool->audioName = "维修工具";
        hand = &GameObject::Create("Hand", &driver.gameObject());
        pim.mainHand = hand;
        // Lets the tool run its first frame at rest, before a test moves it into the hand.
        Frames(1);
    }
    // Looks through the audio manager's sources for one that is playing, set to loop and using the
    // named clip. The clip pointer is checked before its name is read, as a source may have none.
    bool Looping(const std::string& clip) const {
        for (AudioSource* s : AudioManager::Main().audios)
            if (s->isPlaying() && s->loop && s->clip && s->clip->name() == clip) return true;
        return false;
    }

    // pim is read from driver, so driver must stay declared first. Both are ready before the
    // constructor body attaches the hand to them.
    BoxCollider& driver = MakeDriver();
    PlayerController& pim = *driver.gameObject().GetComponent<PlayerController>();
    SetLinePos* line = nullptr;
    GameObject* particles = nullptr;
    GameObject* hand = nullptr;
    GetDeviceTools* tool = nullptr;
};

TEST(GetDeviceTools, HeldItLoopsItsSoundAndShowsParticlesAndPutDownItReturnsToItsRest) {
    ToolHandleRig rig;
    EXPECT_EQ(rig.line->target.get(), &rig.tool->gameObject());

    rig.tool->TakeIn(rig.pim);
    Transform& t = rig.tool->transform();
    EXPECT_EQ(rig.tool->gameObject().parent(), rig.hand);
    EXPECT_EQ(t.localPosition(), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(t.localRotation(), 0);
    EXPECT_TRUE(rig.particles->activeSelf());
    EXPECT_TRUE(rig.Looping("Audio/维修工具"));

    rig.tool->TakeOut(rig.pim);
    EXPECT_EQ(rig.tool->gameObject().parent()->name, "维修装置");
    EXPECT_EQ(t.localPosition(), Vec3(1.5f, -2, 0));
    EXPECT_FLOAT_EQ(t.localRotation(), 30);
    EXPECT_FALSE(rig.particles->activeSelf());
    EXPECT_FALSE(rig.Looping("Audio/维修工具"));
}

TEST(GetDeviceTools, TheDriverReachesItWhileTouchingAndForgetsItOnLeaving) {
    ToolHandleRig rig;
    rig.tool->OnTriggerStay(rig.driver);
    EXPECT_EQ(rig.pim.takeMatter.get(), rig.tool);
    rig.tool->OnTriggerExit(rig.driver);
    EXPECT_EQ(rig.pim.takeMatter.get(), nullptr);
    // The reach was just cleared, so a touch by something other than the driver has to leave it
    // empty.
    rig.tool->OnTriggerStay(MakeThing());
    EXPECT_EQ(rig.pim.takeMatter.get(), nullptr);
}

}  // namespace
}  // namespace rumbler::test
