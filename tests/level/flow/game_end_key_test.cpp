/*
 * Exercises the repair package's cycle on the ground: contact brings a warning, a countdown to the
 * punishment follows, and a pick-up cancels the countdown and arms the warning again. Ground
 * contacts are handed straight to OnCollisionStay, while time runs through the engine. The two
 * parameterised fixtures extend RepairPackage and change the level, layer or scene after SetUp, so
 * the package has to respect the values in force when an event or contact arrives.
 */
#include "level/flow/game_end_key.h"

#include "core/state/game_manager.h"
#include "level/flow/flow_fixture.h"
#include "level/flow/game_controller.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace rumbler::test {
namespace {

// The repair package next to the driver in a level whose controller handles pausing.
class RepairPackage : public DriverTest {
  protected:
    TimedSends sent{engine};
    GameObject& controller = MakeController();
    GameObject& packageObject = MakePackage();
    GameEndKey& package = *packageObject.GetComponent<GameEndKey>();
    BoxCollider& ground = MakeGround();

    static GameObject& MakeController() {
        GameObject& o = GameObject::Create("GameController");
        o.AddComponent<GameController>();
        return o;
    }
    static GameObject& MakePackage() {
        GameObject& o = GameObject::Create("修理工具");
        o.transform().SetPosition({3, 1, 0});
        o.AddComponent<Rigidbody>();
        o.AddComponent<BoxCollider>();
        // Both children are created active and before GameEndKey, which must have the light hidden
        // by the time a test body starts.
        GameObject::Create("hintAnim", &o);
        GameObject::Create("light", &o);
        o.AddComponent<GameEndKey>();
        return o;
    }
    static BoxCollider& MakeGround() {
        GameObject& o = GameObject::Create("地面");
        o.SetLayer(GameEndKey::kGroundLayer);
        return o.AddComponent<BoxCollider>();
    }

    void SetUp() override {
        // A level other than the first, where the marker light would stay hidden.
        GameManager::Main().selectLevel = 3;
        DriverTest::SetUp();
        RunFrames(engine, 1);
    }
    void Touch(Collider& other) {
        Collision contact;
        contact.collider = &other;
        package.OnCollisionStay(contact);
    }
    // A resting object reports contact again and again, so three contacts a frame apart also show
    // that repeats do not warn twice.
    void PutDownOnGround() {
        for (int step = 0; step < 3; ++step) {
            Touch(ground);
            RunFrames(engine, 1);
        }
    }
    GameObject& Child(const char* name) const { return *packageObject.Find(name); }
};

TEST_F(RepairPackage, WarnsOnceOnTheGroundAndPunishesFiveSecondsLater) {
    PutDownOnGround();
    EXPECT_EQ(sent.Count("展示对话_即将惩罚"), 1);
    RunSeconds(engine, 6);
    ASSERT_EQ(sent.Count("开启惩罚"), 1);
    EXPECT_NEAR(sent.TimeOf("开启惩罚") - sent.TimeOf("展示对话_即将惩罚"), GameEndKey::kPunishDelay, 0.02);
    EXPECT_EQ(sent.Count("展示对话_即将惩罚"), 1) << "no second warning before a pick-up";
}

TEST_F(RepairPackage, PickingUpBeforeThePunishmentCancelsItAndArmsTheWarningAgain) {
    PutDownOnGround();
    RunSeconds(engine, 3);
    package.TakeIn(pim);
    // 3 s before the pick-up and 3 s after it make 6, past the 5 s delay, so a countdown still
    // running would show up here. The pick-up sends 结束惩罚 even though no punishment had begun.
    RunSeconds(engine, 3);
    EXPECT_EQ(sent.Count("开启惩罚"), 0);
    EXPECT_EQ(sent.Count("结束惩罚"), 1);
    EXPECT_FALSE(Child("hintAnim").activeSelf());
    EXPECT_FALSE(Child("light").activeSelf());

    package.TakeOut(pim);
    PutDownOnGround();
    EXPECT_EQ(sent.Count("展示对话_即将惩罚"), 2);
}

// Each row breaks one condition for a warning: touching the ground layer, lying outside the
// station, or being in a scene other than the tutorial.
struct QuietCase {
    const char* name;
    bool groundLayer;
    bool insideStation;
    const char* scene;
};

class QuietPackage : public RepairPackage, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietPackage, NeverWarns) {
    if (!GetParam().groundLayer) ground.gameObject().SetLayer(0);
    package.closeSanction = GetParam().insideStation;
    engine.world.SetActiveSceneName(GetParam().scene);
    PutDownOnGround();
    RunSeconds(engine, 6);
    EXPECT_EQ(sent.Count("展示对话_即将惩罚"), 0);
    EXPECT_EQ(sent.Count("开启惩罚"), 0);
}

INSTANTIATE_TEST_SUITE_P(Contacts, QuietPackage,
                         ::testing::Values(QuietCase{"OffTheGround", false, false, "DriveCar"},
                                           QuietCase{"InsideTheStation", true, true, "DriveCar"},
                                           QuietCase{"InTheTutorial", true, false, "TeachDriveCar"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RepairPackage, APauseDelaysThePunishmentByItsLength) {
    PutDownOnGround();
    RunSeconds(engine, 2);
    auto& bus = EventSystemManager::Main();
    bus.Send("游戏暂停");
    RunSeconds(engine, 3);
    bus.Send("游戏继续");
    // 2 s before the pause and 2.9 s after it count as 4.9 of the 5 s, so nothing is sent yet;
    // another 0.2 s passes the limit. Unscaled time includes the 3 s pause, hence 5 + 3 = 8
    // between warning and punishment.
    RunSeconds(engine, 2.9);
    EXPECT_EQ(sent.Count("开启惩罚"), 0);
    RunSeconds(engine, 0.2);
    ASSERT_EQ(sent.Count("开启惩罚"), 1);
    EXPECT_NEAR(sent.UnscaledTimeOf("开启惩罚") - sent.UnscaledTimeOf("展示对话_即将惩罚"), 8, 0.05);
}

struct LightCase {
    int level;
    bool shown;
};

class MarkerLight : public RepairPackage, public ::testing::WithParamInterface<LightCase> {};

TEST_P(MarkerLight, TurnsEndlesslyOncePointedOutExceptInTheFirstLevel) {
    GameManager::Main().selectLevel = GetParam().level;
    EXPECT_FALSE(Child("light").activeSelf()) << "hidden from the start";
    EventSystemManager::Main().Send("提示修理工具位置");
    RunSeconds(engine, 0.25);
    GameObject& light = Child("light");
    ASSERT_EQ(light.activeSelf(), GetParam().shown);
    if (!GetParam().shown) return;
    // A full turn takes one second, so 0.25 s gives 360 * 0.25 = 90 degrees, and after 1.25 s the
    // light is back at 90. The tolerance of 10 degrees is about 0.03 s of turning.
    EXPECT_NEAR(light.transform().localRotation(), 90, 10);
    RunSeconds(engine, 1);
    EXPECT_NEAR(light.transform().localRotation(), 90, 10) << "a new turn every second";
}

INSTANTIATE_TEST_SUITE_P(Levels, MarkerLight, ::testing::Values(LightCase{1, false}, LightCase{3, true}),
                         [](const auto& param) { return "Level" + std::to_string(param.param.level); });

TEST_F(RepairPackage, TheTutorialHandsThePackageToTheDriver) {
    EventSystemManager::Main().Send("新手教程_修理工具移动到玩家手中");
    // The hand-over has to show on both sides, driver and package, and it sends 结束惩罚 just as
    // TakeIn does.
    EXPECT_EQ(pim.mainTakeMatter.get(), &package);
    EXPECT_TRUE(pim.isTakeMatter) << "so the grab key puts it down again";
    EXPECT_TRUE(package.isInPlayerHand);
    EXPECT_EQ(packageObject.parent(), pim.mainHand.get());
    EXPECT_EQ(sent.Count("结束惩罚"), 1);
}

}  // namespace
}  // namespace rumbler::test
