/*
 * Follows a carried item through its states: in the hand, loose in the level or the vehicle room,
 * hung on a hook, fed into a mask, or returned by a zone. The fixture builds a room, a hook and a
 * fuel cube beside the driver of DriverTest. TakeIn and TakeOut change the state, and SetMatterPos
 * offers a hook in between. Tests then compare parent, layer, body, collider and sent events,
 * running frames only where time or physics matters.
 */
#include "shared/items/take_matter.h"
#include "level/items/get_matter_return.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "shared/items/matter_pos.h"
#include "vehicle/driver/driver_fixture.h"

namespace rumbler::test {
namespace {

// A fuel cube on the level's ground and a vehicle room with two hooks.
class CarriedItem : public DriverTest {
  protected:
    // The order of these members matters: MakeHook parents to the room, and the cube reference is
    // taken from the finished cubeObject.
    GameObject& room = GameObject::Create("汽车停留室");
    GameObject& hook = MakeHook("hook 0");
    GameObject& cubeObject = MakeCube();
    TakeMatter& cube = *cubeObject.GetComponent<TakeMatter>();
    // Counts the pick-up and put-down events from here on, by name.
    EventCounter events{"玩家拿起物品", "玩家丢弃物品"};

    GameObject& MakeHook(const char* name) {
        GameObject& o = GameObject::Create(name, &room);
        o.AddComponent<MatterPos>();
        return o;
    }
    static GameObject& MakeCube() {
        GameObject& o = GameObject::Create("fuel cube");
        // Later tests rely on x = 3 to tell that the cube was not moved.
        o.transform().SetPosition({3, 1, 0});
        auto& body = o.AddComponent<Rigidbody>();
        // A scale other than 0 lets tests tell restored gravity from gravity that was switched
        // off.
        body.gravityScale = 2;
        o.AddComponent<BoxCollider>();
        o.AddComponent<TakeMatter>();
        return o;
    }

    void SetUp() override {
        DriverTest::SetUp();
        engine.RunFrame(1.0 / 60);  // the cube's first frame
    }
    void Wait(double seconds) {
        // The extra frame makes sure the time has fully passed: Wait(0.5) runs 31 frames.
        for (int i = 0; i < int(seconds * 60) + 1; ++i) engine.RunFrame(1.0 / 60);
    }
    Rigidbody& body() const { return *cubeObject.GetComponent<Rigidbody>(); }
    bool colliderOn() const { return cubeObject.GetComponent<BoxCollider>()->enabled(); }
};

TEST_F(CarriedItem, TakingInTwiceSendsOneEventAndChangesNothingTheSecondTime) {
    cube.TakeIn(pim);
    // Taken after the first pick-up, so the comparison below shows that the second one does not
    // shift the item in the hand.
    Vec3 held = cubeObject.transform().localPosition();
    cube.TakeIn(pim);
    EXPECT_EQ(events["玩家拿起物品"], 0) << "sent a tenth of a second later";
    Wait(0.15);
    EXPECT_EQ(events["玩家拿起物品"], 1);
    EXPECT_TRUE(cube.isInPlayerHand);
    EXPECT_EQ(cubeObject.parent(), pim.mainHand.get());
    EXPECT_EQ(cubeObject.transform().localPosition(), held);
    EXPECT_EQ(cubeObject.layer(), TakeMatter::kHandLayer);
    // While held, the body is kinematic and its collider off, so physics neither pulls the item
    // from the hand nor lets it push things.
    EXPECT_EQ(body().bodyType, BodyType::Kinematic);
    EXPECT_FALSE(colliderOn());
}

TEST_F(CarriedItem, TakingOutWhatIsNotInTheHandDoesNothing) {
    // The cube was never taken in, so this must leave its parent, flags and event count alone.
    cube.TakeOut(pim);
    Wait(0.15);
    EXPECT_EQ(events["玩家丢弃物品"], 0);
    EXPECT_EQ(cubeObject.parent(), nullptr);
    EXPECT_FALSE(cube.isOutHand);
}

// One row of the hanging test; name becomes the test's suffix, so it may hold only letters, digits
// and underscores.
struct HangCase {
    const char* name;
    bool hookTaken;
    bool hangs;
};

class Hanging : public CarriedItem, public ::testing::WithParamInterface<HangCase> {};

TEST_P(Hanging, PutsTheItemOnAFreeHookOnly) {
    MatterPos& pos = *hook.GetComponent<MatterPos>();
    // Marks the hook as occupied without a second item, as the flag alone decides.
    pos.isSetMatter = GetParam().hookTaken;
    // The driver stands in the room, so an item that finds no free hook ends up under the room and
    // not at the scene root.
    pimObject.SetParent(&room, true);
    cube.TakeIn(pim);
    // Offering a hook does not hang the item yet; TakeOut decides, and drops the link if the hook
    // is taken.
    cube.SetMatterPos(&pos);
    cube.TakeOut(pim);
    bool hangs = GetParam().hangs;
    EXPECT_EQ(cubeObject.parent(), hangs ? &hook : &room);
    EXPECT_EQ(cube.setMatterPos.get(), hangs ? &pos : nullptr);
    EXPECT_TRUE(pos.isSetMatter);
    // A hung item goes to the rest layer at once, while one put down keeps the hand layer until
    // the driver moves off it.
    EXPECT_EQ(cubeObject.layer(), hangs ? TakeMatter::kRestLayer : TakeMatter::kHandLayer);
    EXPECT_EQ(colliderOn(), !hangs);
    EXPECT_EQ(body().bodyType, BodyType::Dynamic);
    // A hung body is dynamic again, so zero gravity is what keeps it from falling; a loose one
    // gets back its own scale of 2.
    EXPECT_FLOAT_EQ(body().gravityScale, hangs ? 0 : 2);
    EXPECT_EQ(cube.isOutHand, !hangs);
}

INSTANTIATE_TEST_SUITE_P(Items, Hanging,
                         ::testing::Values(HangCase{"FreeHook", false, true}, HangCase{"TakenHook", true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CarriedItem, PickingAHungItemFreesItsHook) {
    MatterPos& pos = *hook.GetComponent<MatterPos>();
    cube.TakeIn(pim);
    cube.SetMatterPos(&pos);
    cube.TakeOut(pim);
    ASSERT_TRUE(pos.isSetMatter);
    // Taking the item must clear both ends of the link. If the hook stayed marked, it would refuse
    // the next item.
    cube.TakeIn(pim);
    EXPECT_FALSE(pos.isSetMatter);
    EXPECT_FALSE(cube.setMatterPos);
}

TEST_F(CarriedItem, PutDownOutsideLiesAtZMinus50AndInsideAtZero) {
    pimObject.transform().SetPosition({6, 2, 0});
    cube.TakeIn(pim);
    cube.TakeOut(pim);
    EXPECT_EQ(cubeObject.parent(), nullptr);
    EXPECT_FLOAT_EQ(cubeObject.transform().localPosition().z, TakeMatter::kLooseRootZ);
    EXPECT_FLOAT_EQ(cubeObject.transform().position().x, 6) << "keeps where the hand was";

    // The driver's parent decides where the item goes: under the room it lies at local z 0,
    // without a parent at kLooseRootZ.
    pimObject.SetParent(&room, true);
    cube.TakeIn(pim);
    cube.TakeOut(pim);
    EXPECT_EQ(cubeObject.parent(), &room);
    EXPECT_FLOAT_EQ(cubeObject.transform().localPosition().z, 0);
}

TEST_F(CarriedItem, LooseItemsFollowTheDriversBoardingButHungOnesKeepNoGravity) {
    auto& bus = EventSystemManager::Main();
    bus.Send("PlayerInTheCar");
    EXPECT_FLOAT_EQ(body().gravityScale, TakeMatter::kGravityInCar);
    bus.Send("PlayerOutTheCar");
    EXPECT_FLOAT_EQ(body().gravityScale, 0);

    cube.TakeIn(pim);
    cube.SetMatterPos(hook.GetComponent<MatterPos>());
    cube.TakeOut(pim);
    // The same event that gave the loose cube gravity above must leave the hung one at 0, or it
    // would drop from its hook.
    bus.Send("PlayerInTheCar");
    EXPECT_FLOAT_EQ(body().gravityScale, 0);
}

TEST_F(CarriedItem, AnItemStartingOnAHookHangsThere) {
    // The item is under the hook before its first frame, which is when it finds the hook and
    // occupies it.
    GameObject& hung = GameObject::Create("collectible", &hook);
    hung.AddComponent<Rigidbody>();
    hung.AddComponent<BoxCollider>();
    auto& item = hung.AddComponent<TakeMatter>();
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(hook.GetComponent<MatterPos>()->isSetMatter);
    EXPECT_EQ(item.setMatterPos.get(), hook.GetComponent<MatterPos>());
    EXPECT_FALSE(hung.GetComponent<BoxCollider>()->enabled());
    EXPECT_FLOAT_EQ(hung.GetComponent<Rigidbody>()->gravityScale, 0);
}

TEST_F(CarriedItem, TheGrabKeyPicksUpWhatIsInReachAndPutsItDown) {
    // Puts the cube in reach directly, without a trigger contact. The same key then takes it and,
    // on the second press, puts it down and clears the driver's references to it.
    pim.SetMatter(&cube);
    Press(Key::E);
    pim.Update();
    EXPECT_TRUE(pim.isTakeMatter);
    EXPECT_EQ(pim.mainTakeMatter.get(), &cube);
    EXPECT_TRUE(cube.isInPlayerHand);
    Press(Key::E);
    pim.Update();
    EXPECT_FALSE(pim.isTakeMatter);
    EXPECT_FALSE(pim.takeMatter);
    EXPECT_FALSE(pim.mainTakeMatter);
    EXPECT_FALSE(cube.isInPlayerHand);
}

TEST_F(CarriedItem, APutDownItemReturnsToLayerZeroWhenTheDriverMovesOff) {
    cube.TakeIn(pim);
    cube.TakeOut(pim);
    ASSERT_EQ(cubeObject.layer(), TakeMatter::kHandLayer);
    pim.SetMatter(&cube);
    // Called directly in place of the physics step, with the driver's own collider. It ends the
    // put-down state and also removes the cube from the driver's reach.
    cube.OnTriggerExit(*pim.collider);
    EXPECT_EQ(cubeObject.layer(), TakeMatter::kRestLayer);
    EXPECT_FALSE(cube.isOutHand);
    EXPECT_FALSE(pim.takeMatter);
}

TEST_F(CarriedItem, FeedingSlidesTheItemIntoTheMaskAndDestroysIt) {
    GameObject& mask = GameObject::Create("吸收物品遮罩");
    cube.TakeIn(pim);
    cube.AbsorbInto(mask);
    EXPECT_EQ(cubeObject.parent(), pim.mainHand.get()) << "an item in the hand is not fed";

    cube.TakeOut(pim);
    // Ref turns false once the object is destroyed, whereas cube and cubeObject would dangle; from
    // the first wait on, only fed is used.
    Ref<GameObject> fed(&cubeObject);
    cube.AbsorbInto(mask);
    EXPECT_EQ(fed->parent(), &mask);
    EXPECT_FALSE(fed->GetComponent<BoxCollider>()->enabled());
    Wait(0.5);
    ASSERT_TRUE(fed);
    // About halfway through the slide the item is still alive and at 1.25 within the mask; after
    // 0.6 seconds more it is gone.
    EXPECT_NEAR(fed->transform().localPosition().y, 1.25f, 0.15f);
    Wait(0.6);
    EXPECT_FALSE(fed);
}

}  // namespace
}  // namespace rumbler::test

namespace rumbler::test {
namespace {

TEST_F(CarriedItem, TheReturnZoneBringsALostItemBackOnlyToAnEmptyHand) {
    GameObject& zone = GameObject::Create("return zone");
    auto& giveBack = zone.AddComponent<GetMatterReturn>();
    pimObject.transform().SetPosition({-4, 2, 0});
    Collider& lost = *cubeObject.GetComponent<BoxCollider>();

    // The flag stands for another item in the hand. The first call must leave the cube at x 3; the
    // second, with the flag cleared, moves it to the driver.
    pim.isTakeMatter = true;
    giveBack.OnTriggerStay(lost);
    EXPECT_FLOAT_EQ(cubeObject.transform().position().x, 3);
    pim.isTakeMatter = false;
    giveBack.OnTriggerStay(lost);
    EXPECT_EQ(cubeObject.transform().position(), pimObject.transform().position());
}

// The zone as a level places it under a ravine: a trigger box met by an item falling into it, so
// the physics step's trigger calls do the work. Empty-handed, the driver (here a bare controller
// in the air) gets the item back where he is; carrying something else, he gets nothing back and
// the item falls straight on.
TEST_F(CarriedItem, AnItemDroppedIntoTheReturnZoneComesBackToTheEmptyHandedDriver) {
    GameObject& zone = GameObject::Create("物品返还");
    zone.transform().SetPosition({0, -12, 0});
    zone.AddComponent<GetMatterReturn>();
    auto& area = zone.AddComponent<BoxCollider>();
    // Centred at y -12, the area reaches from y -22 to -2 and from x -13.5 to 13.5, so the driver
    // at y 2 stays above it.
    area.size = {27, 20};
    area.isTrigger = true;
    for (bool handFull : {false, true}) {
        SCOPED_TRACE(handFull ? "hand full" : "hand empty");
        pimObject.transform().SetPosition({0, 0, 0});
        // Taking the cube again brings it back to the hand at x 0, wherever the previous pass left
        // it.
        cube.TakeIn(pim);
        Wait(0.15);
        cube.TakeOut(pim);
        // The driver moves only after letting go, so the cube falls at x 0 while he is at x -4,
        // and x alone tells whether it was handed back.
        pimObject.transform().SetPosition({-4, 2, 0});
        pim.isTakeMatter = handFull;
        Wait(1);
        const Vec3 at = cubeObject.transform().position();
        const Vec3 driver = pimObject.transform().position();
        if (handFull) {
            EXPECT_FLOAT_EQ(at.x, 0) << "falls straight on";
        } else {
            EXPECT_FLOAT_EQ(at.x, driver.x) << "handed back to the driver";
            // Height is compared loosely because frames go on running after the hand-back.
            EXPECT_NEAR(at.y, driver.y, 1);
        }
        // Empties the hand again so that the flag does not carry over into another pass.
        pim.isTakeMatter = false;
    }
}

}  // namespace
}  // namespace rumbler::test
