// The mechanisms built from their templates, worked by calling what their buttons call: what each
// push does, what it ignores, and the timing of the transporter and the traction bridge.
#include <gtest/gtest.h>

#include "level/flow/flow_fixture.h"
#include "mechanisms/gates/overhead_bridge.h"
#include "mechanisms/gates/overhead_door.h"
#include "mechanisms/gates/sanctuary.h"
#include "mechanisms/traction_bridge/traction_bridge.h"
#include "mechanisms/transporter/consign_car.h"
#include "mechanisms/transporter/cosnsign_barrier.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween_builders.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/parts/device_btn.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler::test {
namespace {

class MechanismTemplates : public FlowTest {
  protected:
    // Instantiates a mechanism's template and runs one frame before the component is handed out,
    // so the tests find it already started. T has to sit on the template's root object, since
    // children are not searched.
    template <class T>
    T& Build(const char* prefab) {
        GameObject* root = Templates::Instantiate(std::string("Prefab/Mechanisms/") + prefab);
        EXPECT_NE(root, nullptr) << prefab;
        RunFrames(engine, 1);
        T* component = root ? root->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << prefab;
        return *component;
    }
    static float LocalX(const Ref<GameObject>& o) { return o->transform().localPosition().x; }
    static float LocalY(const Ref<GameObject>& o) { return o->transform().localPosition().y; }
};

TEST_F(MechanismTemplates, TheBridgeDoorAndGateOpenOnTheFirstPushOnlyAndStayOpen) {
    auto& bridge = Build<OverheadBridge>("OverheadBridge");
    auto& door = Build<OverheadDoor>("OverheadDoor");
    auto& shelter = Build<Sanctuary>("Sanctuary");
    ASSERT_TRUE(bridge.btn && door.btn && shelter.btn) << "every button is bound";
    EXPECT_TRUE(bridge.stopMove->activeSelf());
    EXPECT_TRUE(shelter.doorClose->activeSelf());
    EXPECT_FALSE(shelter.doorOpen->activeSelf());

    // The buttons' handlers are called directly, so no driver or physics contact is needed. What
    // lets the vehicle pass or swaps the shelter's door pictures changes within the call, while
    // the moving parts take time.
    bridge.btn->onClick();
    door.btn->onClick();
    shelter.btn->onClick();
    EXPECT_FALSE(bridge.stopMove->activeSelf()) << "the vehicle may pass at once";
    EXPECT_TRUE(shelter.doorOpen->activeSelf());
    EXPECT_FALSE(shelter.doorClose->activeSelf());
    Seconds(1);
    // A second push while they move starts nothing new.
    const int moving =
        tween::CountOf(bridge.bridge.get()) + tween::CountOf(door.door.get()) + tween::CountOf(shelter.door.get());
    bridge.btn->onClick();
    door.btn->onClick();
    shelter.btn->onClick();
    EXPECT_EQ(
        tween::CountOf(bridge.bridge.get()) + tween::CountOf(door.door.get()) + tween::CountOf(shelter.door.get()),
        moving);
    // With the second before it this makes 2.6 s since the first push, by which time all three
    // parts must rest exactly on their end heights. A second push that started the movement over
    // would leave them short of it.
    Seconds(1.6);
    EXPECT_FLOAT_EQ(LocalY(bridge.bridge), OverheadBridge::kLoweredY);
    EXPECT_FLOAT_EQ(LocalY(door.door), OverheadDoor::kRaisedY);
    EXPECT_FLOAT_EQ(LocalY(shelter.door), Sanctuary::kOpenY);
    EXPECT_TRUE(bridge.isEnd && door.isEnd && shelter.isEnd);
}

TEST_F(MechanismTemplates, TheShelterHoldsLightningOffOnlyForTheDrivingBody) {
    auto& shelter = Build<Sanctuary>("Sanctuary");
    GameObject& body = GameObject::Create("行驶汽车");
    body.AddComponent<DriveController>();
    // The zone is handed its colliders directly. The shelter's button is never pushed, so the one
    // event counted comes while the gate is still shut.
    shelter.OnTriggerStay(GameObject::Create("石头").AddComponent<BoxCollider>());
    EXPECT_EQ(sent.Count("StopLightning"), 0);
    shelter.OnTriggerStay(body.AddComponent<BoxCollider>());
    EXPECT_EQ(sent.Count("StopLightning"), 1) << "gate shut or open";
}

class TransporterTemplate : public MechanismTemplates {
  protected:
    // Built while the fixture is constructed, after the base class and its engine exist. The car
    // is a reference into the station, so it has to be declared after it.
    CosnsignBarrier& station = Build<CosnsignBarrier>("Transporter");
    ConsignCar& car = *station.consignCar;
    // Takes the place of a vehicle standing on the car by setting the flag that the chain button
    // checks.
    void VehicleOnCar(bool on) { car.getTrigger->isTrigger = on; }
};

// Times count from the accepted push: the fence starts at 3 s, the shell shows at 3.75 s and the
// power button at 4.5 s. The checks stand just around these, at 2.9, 3.1, 3.85 and 4.65 s.
TEST_F(TransporterTemplate, TheChainsNeedTheVehicleOnTheCarAndThenBringOutThePowerButton) {
    station.openChainBtn->onClick();
    EXPECT_FALSE(station.openChain) << "nothing on the car";
    VehicleOnCar(true);
    station.openChainBtn->onClick();
    ASSERT_TRUE(station.openChain);
    EXPECT_FALSE(car.colliderFront->activeSelf());
    const float fenceDown = car.animBar->transform().localPosition().y;
    Seconds(2.9);
    EXPECT_FLOAT_EQ(car.animBar->transform().localPosition().y, fenceDown) << "the fence waits for the chains";
    EXPECT_FLOAT_EQ(LocalY(station.chain1), CosnsignBarrier::kChainUpY);
    Seconds(0.2);
    EXPECT_GT(car.animBar->transform().localPosition().y, fenceDown) << "3 s after the push the fence rises";
    // The push opened the front for the vehicle; once the fence starts to rise both ends are
    // closed, so it cannot roll off.
    EXPECT_TRUE(car.colliderFront->activeSelf() && car.colliderBack->activeSelf());
    EXPECT_FALSE(car.animShell->activeSelf());
    Seconds(0.75);
    EXPECT_TRUE(car.animShell->activeSelf()) << "0.75 s later the shell is shown";
    DeviceBtn& power = *car.moveBtn;
    EXPECT_FALSE(power.gameObject().GetComponent<SpriteRenderer>()->enabled());
    Seconds(0.8);
    EXPECT_TRUE(power.gameObject().GetComponent<SpriteRenderer>()->enabled()) << "1.5 s after the fence started";
    // Its body does not follow the sliding shell; it comes out 1 above its place on the shell all
    // the same, on its slider's anchor with the whole stroke ahead of it, or a push could find it
    // at its limit already.
    const Vec3 out = power.transform().localPosition();
    EXPECT_NEAR(out.x, car.moveBtnRest.x, 1e-4);
    EXPECT_NEAR(out.y, car.moveBtnRest.y + 1, 1e-4);
    EXPECT_LT((power.backPos - power.transform().localPosition()).Length(), 1e-4) << "it rests where it came out";
}

// The chain button is not used here, so the lift door alone decides whether MoveTheCar is obeyed.
// Each accepted call flips isMove until the ride is over.
TEST_F(TransporterTemplate, ThePowerButtonWaitsForTheDoorAndThenEachPushStartsOrHaltsTheCar) {
    car.MoveTheCar();
    EXPECT_FALSE(car.isMove) << "the lift door is shut";
    station.openDoorBtn->onClick();
    car.MoveTheCar();
    EXPECT_TRUE(car.isMove);
    EXPECT_EQ(sent.Count("CloseAllCarLadder"), 1);
    Seconds(1);  // 50 steps of 0.1
    const float halted = car.transform().position().x - car.startPosX;
    // The tolerance allows for one step of 0.1 more or less.
    EXPECT_NEAR(halted, 5, 0.11f);
    car.MoveTheCar();
    EXPECT_FALSE(car.isMove);
    Seconds(1);
    EXPECT_FLOAT_EQ(car.transform().position().x - car.startPosX, halted) << "halted where it was";
    EXPECT_EQ(sent.Count("OpenAllCarLadder"), 0) << "the ladders stay folded until the ride ends";
    car.MoveTheCar();
    // Another 6 s is up to 30 further on top of the 5 already covered. Despite its name, moveSpeed
    // is compared with the distance travelled: the car stops on the first step that reaches it, so
    // it overshoots by less than one step.
    Seconds(6);
    EXPECT_TRUE(car.isMoveEnd);
    EXPECT_GE(car.transform().position().x - car.startPosX, car.moveSpeed);
    EXPECT_LT(car.transform().position().x - car.startPosX, car.moveSpeed + 0.1f) << "stops on the first step past";
    EXPECT_EQ(sent.Count("OpenAllCarLadder"), 1);
    const float end = car.transform().position().x;
    car.MoveTheCar();
    Seconds(1);
    EXPECT_FLOAT_EQ(car.transform().position().x, end) << "spent";
}

// Nothing is under the cup, so it dips, comes back by 3.1 s and takes a new push from 3.5 s on.
// isAnimEnd tells whether the cup may be sent down: false during the try, true again at the 3.6 s
// check.
TEST_F(MechanismTemplates, TheTractionCupDipsAndReturnsWithNothingUnderItAndMayBeTriedAgainAfterThreeAndAHalfSeconds) {
    auto& crane = Build<TractionBridge>("TractionBridge");
    const float up = LocalY(crane.tractionBridge);
    crane.DownBridge();
    EXPECT_FALSE(crane.isAnimEnd);
    Seconds(1.5);
    EXPECT_NEAR(LocalY(crane.tractionBridge), TractionBridge::kCupProbeY, 1e-3);
    // Had this push started the dip over, the cup would still be down at the next check, 1.6 s
    // later.
    crane.DownBridge();  // ignored while probing
    Seconds(1.6);
    EXPECT_NEAR(LocalY(crane.tractionBridge), up, 1e-3);
    EXPECT_FALSE(crane.isAnimEnd);
    Seconds(0.5);
    EXPECT_TRUE(crane.isAnimEnd);
    crane.MoveBridge();
    EXPECT_FLOAT_EQ(LocalX(crane.traction), 0) << "the start button needs the cup on the vehicle";
}

TEST_F(MechanismTemplates, WithTheVehicleInTheZoneTheCupStaysDownAndTheCrossingTakesThirteenAndAHalfSeconds) {
    auto& crane = Build<TractionBridge>("TractionBridge");
    // Setting the flag directly replaces a vehicle under the crane.
    crane.carIsInTrigger = true;
    crane.DownBridge();
    Seconds(1.1);
    ASSERT_TRUE(crane.isAssemble);
    // This reaches 3.1 s after the push, when a cup that found nothing would be back up.
    Seconds(2);
    EXPECT_NEAR(LocalY(crane.tractionBridge), TractionBridge::kCupOnCarY, 1e-4) << "stays down";
    crane.MoveBridge();
    EXPECT_FALSE(crane.stopMove->activeSelf());
    // The checks at 12.2 and 12.3 s enclose the release at 12.25 s. The cup then needs 1.25 s more
    // to lift, which gives the 13.5 s of the whole crossing.
    Seconds(12.2);
    EXPECT_FALSE(crane.stopMove->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(crane.stopMove->activeSelf() && crane.stopMoveNext->activeSelf()) << "released 12.25 s after the push";
    EXPECT_FLOAT_EQ(LocalX(crane.traction), TractionBridge::kCraneEndX);
    Seconds(1.25);
    EXPECT_NEAR(LocalY(crane.tractionBridge), TractionBridge::kCupLiftY, 1e-4);
    // Both buttons are tried again, and a cup still at its lifted height a second later shows that
    // neither started anything.
    crane.DownBridge();
    crane.MoveBridge();
    Seconds(1);
    EXPECT_NEAR(LocalY(crane.tractionBridge), TractionBridge::kCupLiftY, 1e-4) << "spent";
}

}  // namespace
}  // namespace rumbler::test
