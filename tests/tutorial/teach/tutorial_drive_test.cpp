// The tutorial drive played through by the headless game, with the keyboard alone and with the
// mouse alone, in both languages: every one of its sixteen steps begins in turn and each step that
// waits for something ends in the very frame that thing happens; the last drop wins the level.
// A locked control does nothing, from the keyboard or the on-screen buttons.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/headless_game.h"
#include "tutorial/teach/teach_steps.h"

namespace rumbler::testing {
namespace {

struct Drive : HeadlessRun {
    const nlohmann::json& Teach() const { return state["tutorial"]["teach"]; }
};

Drive PlayTutorial(const std::string& name, const std::string& lang, const std::string& input, double seconds) {
    const auto dir = FreshDir("tutorial-drive-" + name);
    Drive d{RunHeadless(dir, "run",
                        "--scene TeachDriveCar --node 1 --seed 7 --lang " + lang + " --seconds " +
                            std::to_string(seconds) + " --input " + input)};
    std::filesystem::remove_all(dir);
    return d;
}

struct Way {
    const char* name;
    const char* lang;
    const char* script;
};

void PrintTo(const Way& w, std::ostream* os) {
    *os << w.name;
}

class TutorialDrive : public ::testing::TestWithParam<Way> {};

TEST_P(TutorialDrive, EveryStepBeginsInTurnAndEndsOnWhatItWaitsForUntilTheWin) {
    const Way& w = GetParam();
    Drive d = PlayTutorial(w.name, w.lang, ScriptPath(w.script), 55);
    ASSERT_EQ(d.result.status, 0) << d.result.output;
    const auto& frames = d.Teach()["stepFrames"];
    ASSERT_EQ(frames.size(), 16u) << d.Teach().dump();
    const auto& steps = TeachSteps();
    for (size_t k = 0; k + 1 < frames.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1));
        EXPECT_LT(frames[k].get<long long>(), frames[k + 1].get<long long>());
        if (steps[k].zone < 0) {
            EXPECT_TRUE(d.SentIn(steps[k].event, frames[k + 1].get<long long>()))
                << "\"" << steps[k].event << "\" ends it";
        }
    }
    EXPECT_EQ(d.Count("GameWin"), 1);
    EXPECT_EQ(d.state["prefs"]["isTeach"], 1);
    EXPECT_EQ(d.Teach()["directions"], "LRUD") << "the last step gives the controls free";
}

INSTANTIATE_TEST_SUITE_P(KeyboardAndMouse, TutorialDrive,
                         ::testing::Values(Way{"keys_en", "en", "tutorial_drive_keys.txt"},
                                           Way{"keys_zh", "zh", "tutorial_drive_keys.txt"},
                                           Way{"mouse_en", "en", "tutorial_drive_mouse.txt"},
                                           Way{"mouse_zh", "zh", "tutorial_drive_mouse.txt"}),
                         [](const auto& p) { return std::string(p.param.name); });

// In the first step only left and right pass: climbing, jumping and grabbing do nothing, whether
// pressed on the keyboard or on the on-screen pad and buttons, and the step stays.
TEST(TutorialDriveLocks, TheFirstStepsLockedControlsDoNothing) {
    struct Case {
        const char* name;
        std::string script;
    } cases[] = {
        {"keys",
         "0.2 key W down\n0.3 key Space down\n0.35 key Space up\n0.4 key E down\n0.45 key E up\n"
         "0.55 key W up\n"},
        {"mouse",
         "0.2 mouse 250 360 down\n0.3 mouse 250 360 up\n0.3 mouse 1740 250 down\n0.35 mouse 1740 "
         "250 up\n"
         "0.4 mouse 1490 160 down\n0.45 mouse 1490 160 up\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = FreshDir(std::string("tutorial-locks-") + c.name);
        { std::ofstream(dir / "input.txt") << c.script; }
        Drive d = PlayTutorial(std::string("locks-") + c.name, "en", (dir / "input.txt").string(), 0.6);
        ASSERT_EQ(d.result.status, 0) << d.result.output;
        EXPECT_EQ(d.Teach()["stepsRun"], 1);
        EXPECT_EQ(d.Teach()["hint"], "移动");
        EXPECT_NEAR(d.state["driver"]["position"][0].get<double>(), -8.2, 0.05) << "no step taken";
        EXPECT_NEAR(d.state["driver"]["position"][1].get<double>(), 0.065, 0.05) << "no jump";
        EXPECT_EQ(d.state["driver"]["carrying"], "") << "nothing picked up";
        std::filesystem::remove_all(dir);
    }
}

// Pim walks on into the power lever as soon as the first fuel is in, so it is burnt before the
// step that waits for it to run out: that step ends at once instead of waiting for good.
TEST(TutorialDriveEarlyLever, AStepWaitingForTheFuelToRunOutEndsAtOnceWhenTheTankIsAlreadyDry) {
    const auto dir = FreshDir("tutorial-early-lever");
    {
        std::ofstream(dir / "input.txt") << "0.3 key D down\n1.6 key D up\n1.7 key W down\n4.4 key W up\n"
                                            "4.5 key D down\n12.0 key D up\n12.1 key A down\n16.0 key A up\n"
                                            "16.1 key W down\n17.0 key W up\n17.1 key S down\n18.5 key S up\n"
                                            "18.6 key D down\n23.0 key D up\n";
    }
    Drive d = PlayTutorial("early-lever", "en", (dir / "input.txt").string(), 23.5);
    ASSERT_EQ(d.result.status, 0) << d.result.output;
    const auto& frames = d.Teach()["stepFrames"];
    ASSERT_GE(frames.size(), 9u) << d.Teach().dump();
    EXPECT_EQ(frames[8], frames[7]) << "the dry-tank step ends in the frame it began";
    EXPECT_EQ(d.Teach()["hint"], "爬梯子") << "on to leaving the vehicle";
    std::filesystem::remove_all(dir);
}

// A first run from a fresh data folder, with the committed plays: title → story → guided garage →
// map → node 1 → the tutorial drive won → the pressure showcase → the garage; a second start goes
// from the title straight to the garage.
class FirstRun : public ::testing::TestWithParam<Way> {};

TEST_P(FirstRun, FromTheTitleThroughTheTutorialWinToTheGarageAndASecondStartGoesToTheGarage) {
    const Way& w = GetParam();
    const auto dir = FreshDir(std::string("first-run-") + w.name);
    auto run = [&](const std::string& name, const std::string& input, double seconds) {
        return RunHeadless(
            dir, name,
            "--seed 7 --lang " + std::string(w.lang) + " --seconds " + std::to_string(seconds) + " --input " + input);
    };
    HeadlessRun first = run("first", ScriptPath(w.script), 112);
    ASSERT_EQ(first.result.status, 0) << first.result.output;
    using Scenes = std::vector<std::string>;
    EXPECT_EQ(first.state["scenesEntered"],
              (Scenes{"title", "StartTeachHouse", "TeachDriveCar", "ShowDeviceAnim", "House"}));
    EXPECT_EQ(first.state["prefs"]["StartStoryEnd"], 1);
    EXPECT_EQ(first.state["prefs"]["isTeach"], 1);
    EXPECT_EQ(first.Count("GameWin"), 1);
    // What the event-ended steps wait for happens in their order, then the win.
    const std::vector<std::string> order = {"添加燃料", "PlayerDownOutTheLadder", "燃料耗尽", "玩家拿起物品",
                                            "添加燃料", "动力装置启动",           "燃料耗尽", "玩家丢弃物品",
                                            "GameWin"};
    size_t next = 0;
    for (const auto& e : first.events)
        if (next < order.size() && e["event"] == order[next]) ++next;
    EXPECT_EQ(next, order.size()) << "reached only up to \"" << (next < order.size() ? order[next] : "") << "\"";

    {
        std::ofstream(dir / "start.txt") << (std::string(w.name).starts_with("mouse")
                                                 ? "1 tap Start\n"
                                                 : "1 key enter down\n1.05 key enter up\n");
    }
    HeadlessRun second = run("second", (dir / "start.txt").string(), 4);
    ASSERT_EQ(second.result.status, 0) << second.result.output;
    EXPECT_EQ(second.state["scenesEntered"], (Scenes{"title", "House"})) << "the story and the tutorial are once";
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(KeyboardAndMouse, FirstRun,
                         ::testing::Values(Way{"keys_zh", "zh", "first_run_keys.txt"},
                                           Way{"mouse_en", "en", "first_run_mouse.txt"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace rumbler::testing
