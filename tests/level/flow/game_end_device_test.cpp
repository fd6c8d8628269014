/*
 * Checks how the end station reacts when the vehicle or the repair package reaches it and when the
 * package is put down. MakeStation builds the station for both fixtures. EndStation calls the
 * trigger handlers by hand and announces drops on the event bus, while StationWithDriver has the
 * driver release the package and relies on physics contacts. A win needs the package inside first
 * and the drop second; GameWin then follows after the repair animation and a further delay.
 */
#include "level/flow/game_end_device.h"

#include "level/flow/flow_fixture.h"
#include "level/flow/game_end_key.h"
#include "platform/anim/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler::test {
namespace {

// Length given to the repair animation state; the win test adds it to kWinPanelDelay to work out
// when GameWin is due.
constexpr float kRepairSeconds = 1.5f;

// A station 10 units wide around the origin, its variants inactive as the scene stores them.
GameObject& MakeStation() {
    GameObject& o = GameObject::Create("终点");
    auto& anim = o.AddComponent<Animator>();
    anim.states = {{.name = "Broken"}, {.name = "GameEndAnim", .length = kRepairSeconds}};
    auto& inside = o.AddComponent<BoxCollider>();
    inside.size = {10, 10};
    inside.isTrigger = true;
    for (const char* look : {"损坏", "完好"}) {
        GameObject& parent = GameObject::Create(look, &o);
        for (int k = 0; k < GameEndDevice::kMachineVariants; ++k)
            GameObject::Create(std::to_string(k), &parent).SetActive(false);
    }
    GameObject& zone = GameObject::Create("通知区", &o);
    zone.AddComponent<BoxCollider>().isTrigger = true;
    zone.AddComponent<GetTrigger>();
    o.AddComponent<GameEndDevice>();
    return o;
}

// The end station with four machine variants per look, the repair package and the vehicle.
class EndStation : public FlowTest {
  protected:
    // Members are built in declaration order: `station` and `notice` are looked up on
    // stationObject and `package` on packageCollider's object, so each has to come after its
    // source.
    GameObject& stationObject = MakeStation();
    GameEndDevice& station = *stationObject.GetComponent<GameEndDevice>();
    GameObject& notice = *stationObject.Find("通知区");
    BoxCollider& packageCollider = MakePackage();
    GameEndKey& package = *packageCollider.gameObject().GetComponent<GameEndKey>();
    BoxCollider& vehicleCollider = MakeVehicle();

    static BoxCollider& MakePackage() {
        GameObject& o = GameObject::Create("修理工具");
        o.AddComponent<Rigidbody>();
        auto& collider = o.AddComponent<BoxCollider>();
        o.AddComponent<GameEndKey>();
        return collider;
    }
    // A collider on a child of the driving body, as the vehicle's hull is.
    static BoxCollider& MakeVehicle() {
        GameObject& body = GameObject::Create("行驶汽车");
        body.AddComponent<Rigidbody>().bodyType = BodyType::Kinematic;
        body.AddComponent<DriveController>().SetEnabled(false);
        return GameObject::Create("车身", &body).AddComponent<BoxCollider>();
    }

    void SetUp() override {
        GameManager::Main().SetPlayerSetLevel(1);
        Frames(1);
    }
    bool Active(const std::string& path) const { return stationObject.Find(path)->activeSelf(); }
};

TEST_F(EndStation, ShowsTheMachineVariantOfTheLevel) {
    EventSystemManager::Main().Send("终点设施_2");
    // The number after the underscore picks the variant: with 2, index 2 is active under both
    // looks and the other indices stay off.
    for (int k = 0; k < GameEndDevice::kMachineVariants; ++k) {
        EXPECT_EQ(Active("损坏/" + std::to_string(k)), k == 2) << k;
        EXPECT_EQ(Active("完好/" + std::to_string(k)), k == 2) << k;
    }
}

TEST_F(EndStation, TheVehicleArrivingInTheNoticeZonePointsToThePackage) {
    GetTrigger& zone = *notice.GetComponent<GetTrigger>();
    zone.OnTriggerEnter(packageCollider);
    EXPECT_TRUE(sent.sends.empty()) << "only the vehicle counts";
    zone.OnTriggerEnter(vehicleCollider);
    EXPECT_EQ(sent.Order({"展示对话_到达终点", "提示修理工具位置"}),
              (std::vector<std::string>{"展示对话_到达终点", "提示修理工具位置"}));
}

TEST_F(EndStation, PuttingThePackageDownInsideRepairsTheStationAndWins) {
    // Entering does not win yet: the station keeps the package in `key` and sets closeSanction,
    // which stops the package from warning while it lies inside.
    station.OnTriggerEnter(packageCollider);
    EXPECT_TRUE(package.closeSanction);
    EXPECT_EQ(station.key.get(), &package.gameObject());

    // Read before the send, because the repair is timed from the drop. No frame runs between the
    // send and the checks below, so the handlers must hide the objects, start the animation and
    // record the win within that call.
    const double droppedAt = engine.time.time;
    EventSystemManager::Main().Send("玩家丢弃物品");
    EXPECT_FALSE(notice.activeSelf());
    EXPECT_FALSE(package.gameObject().activeSelf());
    EXPECT_EQ(stationObject.GetComponent<Animator>()->currentStateName(), "GameEndAnim");
    // GameWin is asked for but absent from the expected list: at the drop it must not have been
    // sent yet.
    EXPECT_EQ(sent.Order({"GetCollectible", "展示对话_关卡完成", "GameWin"}),
              (std::vector<std::string>{"GetCollectible", "展示对话_关卡完成"}))
        << "the win is recorded before the dialogue";
    EXPECT_EQ(GameManager::Main().levels().GetLevel(1).setLevel, 1);

    Seconds(kRepairSeconds + GameEndDevice::kWinPanelDelay + 0.2);
    ASSERT_EQ(sent.Count("GameWin"), 1);
    EXPECT_NEAR(sent.TimeOf("GameWin") - droppedAt, kRepairSeconds + GameEndDevice::kWinPanelDelay, 0.05);

    EventSystemManager::Main().Send("玩家丢弃物品");
    Seconds(5);
    EXPECT_EQ(sent.Count("展示对话_关卡完成"), 1) << "a later drop does not win again";
    EXPECT_EQ(sent.Count("GameWin"), 1);
}

TEST_F(EndStation, DroppingWithoutThePackageInsideDoesNothing) {
    // The first drop comes before any contact, the second after the package has left again, so
    // leaving must undo both closeSanction and the station's readiness to win.
    EventSystemManager::Main().Send("玩家丢弃物品");
    station.OnTriggerEnter(packageCollider);
    station.OnTriggerExit(packageCollider);
    EXPECT_FALSE(package.closeSanction);
    EventSystemManager::Main().Send("玩家丢弃物品");
    Seconds(5);
    EXPECT_EQ(sent.Count("展示对话_关卡完成"), 0);
    EXPECT_EQ(sent.Count("GameWin"), 0);
    EXPECT_TRUE(notice.activeSelf());
}

// With the engine's own contacts: the package, carried in and put down, enters the station's
// trigger before the drop is announced.
class StationWithDriver : public DriverTest {
  protected:
    TimedSends sent{engine};
    GameObject& stationObject = MakeStation();
    GameObject& packageObject = GameObject::Create("修理工具");

    void SetUp() override {
        // The station's box spans -5 to 5, so at x = 20 the package starts outside it, while the
        // driver at (1, 1) stands inside.
        packageObject.transform().SetPosition({20, 0, 0});
        packageObject.AddComponent<Rigidbody>();
        packageObject.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
        packageObject.AddComponent<GameEndKey>();
        GameManager::Main().SetPlayerSetLevel(1);
        pimObject.transform().SetPosition({1, 1, 0});
        DriverTest::SetUp();
        RunFrames(engine, 1);
    }
};

TEST_F(StationWithDriver, APackagePutDownInsideWins) {
    auto& package = *packageObject.GetComponent<GameEndKey>();
    package.TakeIn(pim);
    RunFrames(engine, 3);
    EXPECT_FALSE(stationObject.GetComponent<GameEndDevice>()->gameEnd) << "no contacts while in the hand";
    package.TakeOut(pim);
    // The dialogue goes out at the drop, so 0.2 s is enough although the repair lasts 1.5 s.
    RunSeconds(engine, 0.2);
    EXPECT_EQ(sent.Count("展示对话_关卡完成"), 1);
}

}  // namespace
}  // namespace rumbler::test
