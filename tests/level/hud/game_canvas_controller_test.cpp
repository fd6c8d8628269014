/*
 * Drives the level HUD controller through events, button actions and frames, then reads which
 * panels are active, which events went out and which analytics lines were logged. Tests of
 * winning, losing and reviving run on HudEnd, where the HUD is already built for level 3 and the
 * log is captured. The other controller tests prepare their own state, since the level number, the
 * car or the dev option must be in place before the controller's first frame. The percent and cell
 * tables call the gauge functions directly, with no engine, and the last test gives the controller
 * a canvas without children.
 */
#include "level/hud/game_canvas_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/scenes/scene_change_manager.h"
#include "level/hud/condition_gauge.h"
#include "level/hud/hud_fixture.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/driver_input.h"
#include "vehicle/hazard/disaster_device.h"

namespace rumbler::test {
namespace {

// Analytics lines logged since the last call.
int AnalyticsCount(const std::string& name) {
    int n = 0;
    // Taking the lines empties the capture, so lines with other names are lost too and two names
    // can't be counted by two calls in a row. The whole line has to match; its log level is
    // ignored.
    for (const auto& [level, line] : Log::TakeCapturedLines()) n += line == "[analytics] " + name;
    return n;
}

// The HUD of level 3, the number that the expected analytics names carry as 第3关.
class HudEnd : public HudTest {
  protected:
    void SetUp() override {
        // Set before Build, so the controller's first frame already runs on this level.
        GameManager::Main().selectLevel = 3;
        Build();
        Log::SetCapture(true);
        // Drops lines captured earlier, so the counts start from zero in each test.
        Log::TakeCapturedLines();
    }
    // Capture is a static setting of Log and would otherwise stay on for the tests that follow.
    void TearDown() override { Log::SetCapture(false); }
};

// GameOver puts up the revive offer and pauses; the isDead sent after it finds the HUD already
// dead, so neither the final panel nor a second pause follows.
TEST_F(HudEnd, TheFirstLossEventOfAFrameDecidesThePanel) {
    sent.names.clear();
    EventSystemManager::Main().Send("GameOver");
    EventSystemManager::Main().Send("isDead");
    EXPECT_TRUE(hud->isDead());
    EXPECT_TRUE(Shown(lose));
    EXPECT_FALSE(Shown(finalLose));
    EXPECT_EQ(sent.Count("游戏暂停"), 1);
    EXPECT_EQ(AnalyticsCount("游戏失败_第3关"), 1);
}

// The same two events in the other order: isDead goes straight to the final panel, and the later
// GameOver can't put a revive offer over it.
TEST_F(HudEnd, ThePunishedDeathOffersNoReviveAndDoesNotPause) {
    sent.names.clear();
    EventSystemManager::Main().Send("isDead");
    EventSystemManager::Main().Send("GameOver");
    EXPECT_TRUE(Shown(finalLose));
    EXPECT_FALSE(Shown(lose));
    EXPECT_EQ(sent.Count("游戏暂停"), 0);
    EXPECT_EQ(AnalyticsCount("玩家丢弃终点修复工具导致被闪电攻击致死_第3关"), 1);
}

// Without an ad service the rewarded ad's action runs at once on the tap.
TEST_F(HudEnd, ReviveReturnsAFallenDriverOnlyAndOffersAgain) {
    // Both rounds use the same HUD, so the second GameOver shows the offer only if the first
    // revive cleared the dead state.
    for (bool driverFell : {true, false}) {
        SCOPED_TRACE(driverFell);
        GameManager::Main().isDeadForPlayer = driverFell;
        EventSystemManager::Main().Send("GameOver");
        // Cleared after the loss, so the counts below cover only what the tap on Yes sends and not
        // the pause.
        sent.names.clear();
        Click("LosePlane/Tip/Yes");
        // Only a driver who fell out is sent back to the car; Revive and the resume go out in both
        // rounds.
        EXPECT_EQ(sent.Count("PlayerReturnTheCar"), driverFell ? 1 : 0);
        EXPECT_EQ(sent.Count("Revive"), 1);
        EXPECT_EQ(sent.Count("游戏继续"), 1);
        EXPECT_FALSE(GameManager::Main().isDeadForPlayer);
        EXPECT_FALSE(hud->isDead());
        EXPECT_FALSE(Shown(lose));
        EXPECT_EQ(AnalyticsCount("玩家观看视频复活_第3关"), 1);
    }
    // A third loss after two revives: the offer isn't used up.
    EventSystemManager::Main().Send("GameOver");
    EXPECT_TRUE(Shown(lose));
}

// No swaps the offer for the final panel but leaves the HUD dead, which is why the GameOver sent
// afterwards is ignored.
TEST_F(HudEnd, DecliningTheReviveEndsTheLevel) {
    EventSystemManager::Main().Send("GameOver");
    Click("LosePlane/Tip/No");
    EXPECT_FALSE(Shown(lose));
    EXPECT_TRUE(Shown(finalLose));
    EXPECT_TRUE(hud->isDead());
    EventSystemManager::Main().Send("GameOver");
    EXPECT_FALSE(Shown(lose));
}

TEST_F(HudEnd, RestartAfterTheFinalLossReloadsTheLevel) {
    GameObject& changer = GameObject::Create("SceneChangeManager");
    // The restart loads through this manager, and its isloading flag is how the test sees that the
    // reload began.
    changer.AddComponent<SceneChangeManager>();
    // Starts as true so that the reset to false can be seen.
    GameManager::Main().playerInTheCar = true;
    EventSystemManager::Main().Send("isDead");
    Click("IsLosePlane/Reset");
    EXPECT_FALSE(GameManager::Main().playerInTheCar);
    EXPECT_EQ(AnalyticsCount("游戏失败重新开始_第3关"), 1);
    EXPECT_TRUE(SceneChangeManager::Main().isloading);
}

// A win also marks the HUD dead, so the second GameWin logs nothing more and the late GameOver
// shows no loss panel.
TEST_F(HudEnd, ASecondWinChangesNothing) {
    EventSystemManager::Main().Send("GameWin");
    EventSystemManager::Main().Send("GameWin");
    EventSystemManager::Main().Send("GameOver");
    EXPECT_TRUE(Shown(win));
    EXPECT_FALSE(Shown(lose));
    EXPECT_EQ(AnalyticsCount("游戏胜利_第3关"), 1);
}

// No win is sent here: both animations run from the HUD's start, while the panel is still hidden.
TEST_F(HudTest, TheWinPanelPulsesItsButtonAndTurnsItsLight) {
    Build();
    const Transform& button = canvas.Find("GameWinPlane/BackBtn")->transform();
    const Transform& light = canvas.Find("GameWinPlane/Light")->transform();
    for (int i = 0; i < 90; ++i) Frame();  // 1.5 s: half-way back from the first pulse
    EXPECT_NEAR(button.localScale().x, 1.1f, 0.02f);
    // Six turns of 90 degrees make 540 in 1.5 s, and the angle is read without wrapping. Build has
    // already run one frame, which adds about 6 degrees at that pace and stays within the
    // tolerance of 10.
    EXPECT_NEAR(light.localRotation(), -540, 10);  // six quarter turns, each from where the last ended
}

TEST_F(HudTest, OnlyAWinOfLevelOneMarksTheTutorialDone) {
    struct Case {
        int level;
        int after;
    };  // -1: the key was never written
    for (Case c : {Case{1, 1}, Case{2, -1}, Case{5, -1}}) {
        SCOPED_TRACE(c.level);
        Prefs& prefs = *engine.prefs;
        // Without this the key written by the level 1 case would still be there for levels 2 and
        // 5.
        prefs.DeleteAll();
        GameManager::Main().selectLevel = c.level;
        GameObject& level = GameObject::Create("level");
        // Each case gets a controller on a bare object of its own, added after selectLevel is set;
        // the fixture's canvas isn't built.
        auto& levelHud = level.AddComponent<GameCanvasController>();
        Frame();
        EventSystemManager::Main().Send("GameWin");
        EXPECT_TRUE(levelHud.isDead());
        EXPECT_EQ(prefs.HasKey("isTeach") ? prefs.GetInt("isTeach") : -1, c.after);
        Destroy(&level);
        Frame();
    }
}

TEST_F(HudTest, TheInstantWinButtonExistsOnlyInDevelopment) {
    Build(false);
    EXPECT_FALSE(canvas.Find("winBtn")->activeSelf());
}

TEST_F(HudTest, TheInstantWinButtonWinsTheLevelInDevelopment) {
    std::vector<std::string> scenes;
    // Records the requested scene instead of loading it, so the single scene change after the
    // click can be counted.
    GameManager::Main().loadScene = [&](const std::string& s) { scenes.push_back(s); };
    Build(true);
    ASSERT_TRUE(canvas.Find("winBtn")->activeSelf());
    Click("winBtn");
    EXPECT_EQ(scenes.size(), 1u);
}

TEST_F(HudTest, PauseMenuAndHelp) {
    Build();
    // Drops what the HUD sent while starting, so the exact lists below hold only the events of the
    // clicks.
    sent.names.clear();
    Click("BackBtn");
    EXPECT_TRUE(Shown(backMenu));
    Click("BackMenuPlane/Tip/No");
    EXPECT_FALSE(Shown(backMenu));
    Click("helpBtn");
    EXPECT_EQ(sent.names, (std::vector<std::string>{"游戏暂停", "游戏继续"})) << "no help panel: the game runs on";
    GameObject& help = GameObject::Create("HelpPlane");
    // With a help panel listening, the button pauses first and then asks the panel to open. The
    // list isn't cleared in between, so the first two events are still at its front.
    EventSystemManager::Main().AddEvent(&help, "开启帮助首页", [] {});
    Click("helpBtn");
    EXPECT_EQ(sent.names, (std::vector<std::string>{"游戏暂停", "游戏继续", "游戏暂停", "开启帮助首页"}));
}

// Reads the driver's HUD input after every Update of the frame, before the frame's presses end.
class DriverInputProbe : public Component {
  public:
    TouchDriverInput seen;
    void LateUpdate() override {
        const auto& input = Engine::Current().System<TouchDriverInput>();
        seen.up = input.up, seen.down = input.down, seen.left = input.left, seen.right = input.right;
        seen.jump = input.jump, seen.grab = input.grab;
    }
};

TEST_F(HudTest, ThePadAndTheButtonsFeedTheDriver) {
    Build();
    auto& probe = GameObject::Create("probe").AddComponent<DriverInputProbe>();
    struct Case {
        TouchDirection direction;
        // A pointer to member lets each row name the flag that its pad direction must raise.
        bool TouchDriverInput::*held;
    };
    for (Case c :
         {Case{TouchDirection::Left, &TouchDriverInput::left}, Case{TouchDirection::Right, &TouchDriverInput::right},
          Case{TouchDirection::Up, &TouchDriverInput::up}, Case{TouchDirection::Down, &TouchDriverInput::down}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        pad.touchDirection = c.direction;
        Frame();
        // The flags add up as 0 or 1, so a sum of 1 together with the expected flag proves that
        // the other three are off.
        const int heldCount = probe.seen.left + probe.seen.right + probe.seen.up + probe.seen.down;
        EXPECT_TRUE(probe.seen.*c.held);
        EXPECT_EQ(heldCount, 1);
    }
    // The pad has to be let go first, or its last direction would still be held in the jump frame.
    pad.touchDirection = TouchDirection::None;
    jump.isHandDown = true;
    Frame();
    EXPECT_FALSE(probe.seen.left || probe.seen.right || probe.seen.up || probe.seen.down);
    EXPECT_TRUE(probe.seen.jump);
    EXPECT_FALSE(probe.seen.grab);
    // Releasing jump in the same step as pressing grab shows that each button feeds its own flag
    // and that jump falls again.
    jump.isHandDown = false;
    grab.isHandDown = true;
    Frame();
    EXPECT_FALSE(probe.seen.jump);
    EXPECT_TRUE(probe.seen.grab);
}

TEST(HudGauge, PercentAndCells) {
    struct Case {
        float health;
        const char* text;
        int cellsShown;
    };
    // The percentage is cut, not rounded: 149 of 1500 is 9.93 and reads 9%. Each of the ten cells
    // stands for 150, and a cell lights once its lower bound is reached, so 150 lights two, 149
    // lights one, and 0 keeps the first cell lit.
    for (Case c : {Case{1499, "99%", 10}, Case{150, "10%", 2}, Case{105, "7%", 1}, Case{0, "0%", 1},
                   Case{1500, "100%", 10}, Case{149, "9%", 1}}) {
        SCOPED_TRACE(c.health);
        EXPECT_EQ(gauge::PercentText(c.health, 1500), c.text);
        int shown = 0;
        for (int k = 0; k < 10; ++k) shown += gauge::CellShown(k, 10, c.health, 1500);
        EXPECT_EQ(shown, c.cellsShown);
    }
}

// Unlike the condition's first cell, the fuel gauge's cells all go out on an empty tank.
TEST(HudGauge, FuelCellsShowWhatIsInTheTank) {
    struct Case {
        float fuel;
        int cellsShown;
    };
    // Each cell stands for 175 and lights only when the fuel is above its lower bound: 175 fills
    // the first cell, 176 starts the second, and 875 lights exactly five.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{175, 1}, Case{176, 2}, Case{875, 5}, Case{1749, 10}, Case{1750, 10}}) {
        SCOPED_TRACE(c.fuel);
        int shown = 0;
        for (int k = 0; k < 10; ++k) shown += gauge::FuelCellShown(k, 10, c.fuel, 1750);
        EXPECT_EQ(shown, c.cellsShown);
    }
}

// The fuel gauge reads the tank: empty at the start, half after the large cube, and fuel burnt a
// little below zero still reads empty.
TEST_F(HudTest, TheFuelGaugeFollowsTheTank) {
    GameObject& interior = GameObject::Create("汽车内部");
    auto& car = interior.AddComponent<CarController>();
    // Disabled so that the fuel changes only where the test sets it.
    car.SetEnabled(false);
    const auto& row = fuelCells.transform().children();
    auto shown = [&row] {
        return std::count_if(row.begin(), row.end(), [](const auto& cell) { return cell->activeSelf(); });
    };
    struct Case {
        int fuel;
        const char* text;
        long cells;
    };
    // The order matters: -3 comes after 875, so five lit cells must go out again and the text must
    // stop at 0%.
    for (Case c : {Case{0, "0%", 0}, Case{875, "50%", 5}, Case{-3, "0%", 0}, Case{1750, "100%", 10}}) {
        car.fuelNumber = c.fuel;
        // The first round builds the HUD, which puts the gauge to the test on its very first
        // frame; later rounds need only another frame.
        if (!hud)
            Build();
        else
            Frame();
        EXPECT_EQ(fuelPercent.text, c.text) << c.fuel;
        EXPECT_EQ(shown(), c.cells) << c.fuel;
    }
}

TEST_F(HudTest, TheGaugeFollowsTheWeakestDevice) {
    GameObject& interior = GameObject::Create("汽车内部");
    auto& car = interior.AddComponent<CarController>();
    car.SetEnabled(false);
    auto& device = GameObject::Create("动力装置", &interior).AddComponent<DisasterDevice>();
    device.SetEnabled(false);
    // The gauge takes its health from the devices in this list, so the device is added before the
    // HUD is built.
    car.randomDisaster.push_back(&device);
    device.health = 150;
    Build();
    EXPECT_EQ(percent.text, "10%");
    const auto& row = cells.transform().children();
    // 150 of 1500 is exactly one cell's worth, so cells 0 and 1 are lit, as in the table of
    // HudGauge.
    for (size_t k = 0; k < row.size(); ++k) EXPECT_EQ(row[k]->activeSelf(), k <= 1) << k;
    device.health = 1500;
    Frame();
    EXPECT_EQ(percent.text, "100%");
    for (const auto& cell : row) EXPECT_TRUE(cell->activeSelf());
}

// Uses its own engine rather than HudTest, whose members would already create panels and controls
// on the canvas.
TEST(HudMissingControls, AnEmptyCanvasLogsEachMissingPathAndStillWorks) {
    Engine engine;
    FreshGameState fresh{engine};
    // On before the controller is added, so errors from its setup are caught as well as those of
    // its first frame.
    Log::SetCapture(true);
    Log::TakeCapturedLines();
    auto& hud = GameObject::Create("Canvas").AddComponent<GameCanvasController>();
    engine.RunFrame(1.0 / 60);
    EventSystemManager::Main().Send("GameOver");
    // A frame after the loss shows that the controller keeps updating with no panel to show.
    engine.RunFrame(1.0 / 60);
    std::string errors;
    for (const auto& [level, line] : Log::TakeCapturedLines())
        if (level == LogLevel::Error) errors += line + "\n";
    Log::SetCapture(false);
    EXPECT_TRUE(hud.isDead());
    // The quotes are part of the search, so "BackBtn" isn't satisfied by a logged
    // "GameWinPlane/BackBtn".
    for (const char* path : {"winBtn", "BackBtn", "LosePlane", "操作按键/方向盘", "操作按键/跳", "路程/历程板/Text"})
        EXPECT_NE(errors.find(std::string("\"") + path + "\""), std::string::npos) << path;
}

}  // namespace
}  // namespace rumbler::test
