// The opening as a child meets it, played by the headless game from a fresh data folder: the title,
// the story (taps before its last picture has had its time do nothing), the guided garage (taps
// while a bubble types do not skip it), the hanging that ends the guide, and a second start.
#include <gtest/gtest.h>

#include <sstream>

#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

using Scenes = std::vector<std::string>;

// One press at time t: "mouse" clicks the middle of the screen, "enter", "space" and "right" press
// the key, anything else taps that UI element.
std::string Press(double t, const std::string& how) {
    std::ostringstream s;
    if (how == "mouse")
        s << t << " mouse 960 540 down\n" << t + 0.05 << " mouse 960 540 up\n";
    else if (how == "enter" || how == "space" || how == "right")
        s << t << " key " << how << " down\n" << t + 0.05 << " key " << how << " up\n";
    else
        s << t << " tap " << how << "\n";
    return s.str();
}

// The key item hangs: dragged from the palette onto the first hook, or Space.
std::string Hang(double t, bool mouse) {
    if (!mouse) return Press(t, "space");
    std::ostringstream s;
    s << t << " mouse 1437 727 down\n";
    for (int i = 1; i <= 10; ++i)
        s << t + 0.05 * i << " mouse " << 1437 - 73.7 * i << " " << 727 - 8.7 * i << " move\n";
    s << t + 0.6 << " mouse 700 640 up\n";
    return s.str();
}

// From the garage to the map, node 1 and its level: the taps, or Enter, Right and Enter.
std::string ToNodeOne(double t, bool mouse) {
    if (mouse) return Press(t, "BackMap") + Press(t + 1, "LevelBtns/1") + Press(t + 2, "GoToGame");
    return Press(t, "enter") + Press(t + 1, "right") + Press(t + 2, "enter");
}

struct Way {
    const char* name;
    const char* lang;
    const char* start;  // presses the title's start button
    const char* story;  // taps the story
    const char* guide;  // taps a guide bubble
    bool mouse;         // the mouse hangs the key and chooses the node, else the keyboard
};

class OpeningFlow : public ::testing::TestWithParam<Way> {};

// Four bubbles, each typed in about 3 s at most; one more tap falls while bubble 2 types.
std::string GuideTaps(const Way& w, double from) {
    std::string s;
    for (int k = 0; k < 4; ++k) {
        s += Press(from + 4 * k, w.guide);
        if (k == 1) s += Press(from + 4.5, w.guide);
    }
    return s;
}

TEST_P(OpeningFlow, TitleStoryGuidedGarageAndTheFirstLevelThenASecondStartGoesToTheGarage) {
    const Way& w = GetParam();
    const auto dir = FreshDir(std::string("opening-") + w.name);
    const std::string lang = std::string("--lang ") + w.lang;
    std::ostringstream script;
    script << Press(1, w.start) << Press(6, w.story) << Press(10.2, w.story) << GuideTaps(w, 14.5) << Hang(31, w.mouse);
    HeadlessRun guided = PlayScript(dir, "guided", lang + " --seconds 33", script.str());
    ASSERT_EQ(guided.result.status, 0) << guided.result.output;
    EXPECT_EQ(guided.state["scenesEntered"], (Scenes{"title", "StartTeachHouse"}));
    EXPECT_EQ(guided.state["prefs"]["StartStoryEnd"], 1);
    EXPECT_EQ(guided.state["prefs"]["PlayerSetLevel"], -1) << "no node counts as chosen after the story";
    EXPECT_EQ(guided.Count("TeachTalkEnd"), 4) << "every bubble typed once, none skipped";
    EXPECT_EQ(guided.Count("StartTeachChangeNextTalk"), 5) << "four bubbles, then the hand";
    EXPECT_EQ(guided.Count("挂上了收集品"), 1);
    EXPECT_EQ(guided.Count("展示对话_加油皮姆"), 1);
    EXPECT_FALSE(guided.state["tutorial"].contains("guide")) << "the guide has gone once the key hangs";
    EXPECT_TRUE(guided.state["tutorial"]["bubble"]["shown"]) << "Pim is cheered on";

    // The same play again from a fresh folder, on through the map to node 1's level.
    std::filesystem::remove_all(dir / "data");
    script << Press(33.5, w.mouse ? "Tip/talkTip" : "enter") << ToNodeOne(37, w.mouse);  // closes the cheer
    HeadlessRun first = PlayScript(dir, "first", lang + " --seconds 42", script.str());
    ASSERT_EQ(first.result.status, 0) << first.result.output;
    EXPECT_EQ(first.state["scenesEntered"], (Scenes{"title", "StartTeachHouse", "TeachDriveCar"}));
    EXPECT_EQ(first.state["game"]["playerSetLevel"], 1);
    EXPECT_EQ(first.state["game"]["selectLevel"], 1);

    HeadlessRun second = PlayScript(dir, "second", lang + " --seconds 4", Press(1, w.start));
    ASSERT_EQ(second.result.status, 0) << second.result.output;
    EXPECT_EQ(second.state["scenesEntered"], (Scenes{"title", "House"})) << "the story is shown once";
    std::filesystem::remove_all(dir);
}

// Each story picture's line is spoken as the picture appears (read-aloud is on by default in
// English only).
TEST(StoryVoice, EachPictureSaysItsLineAsItAppears) {
    struct Case {
        const char* lang;
        double seconds;
        const char* speaking;
    } cases[] = {{"en", 1.5, "故事_1"}, {"en", 3.5, "故事_2"}, {"en", 7.5, "故事_4"}, {"zh", 3.5, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " at " + std::to_string(c.seconds));
        const auto dir = FreshDir("story-voice");
        HeadlessRun r =
            PlayScript(dir, "story", std::string("--lang ") + c.lang + " --seconds " + std::to_string(c.seconds),
                       Press(1, "Start"));
        ASSERT_EQ(r.result.status, 0) << r.result.output;
        EXPECT_EQ(r.state["tutorial"]["story"]["speaking"], c.speaking);
        std::filesystem::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(MouseAndKeyboard, OpeningFlow,
                         ::testing::Values(Way{"mouse_en", "en", "Start", "mouse", "StartTeach", true},
                                           Way{"keys_zh", "zh", "enter", "space", "enter", false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace rumbler::testing
