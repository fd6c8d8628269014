// The dialogue bubble built from its template: the table it holds, once-only and every-time
// dialogues, typing and taps, the continuation, and the spoken line that starts with each page.
#include "tutorial/dialogue/talk_tip.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/events/event_system_manager.h"
#include "core/settings/game_settings.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/app/run_binary.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/objects/game_object.h"
#include "platform/scene/templates.h"
#include "platform/storage/prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shared/ui/canvas_button.h"
#include "tutorial/dialogue/bubble_placement.h"
#include "tutorial/dialogue/dialogue_table.h"
#include "tutorial/dialogue/line_typing.h"
#include "tutorial/speech/read_aloud.h"
#include "vehicle/driver/driver_fixture.h"

namespace rumbler::test {
namespace {

constexpr double kFrame = 1.0 / 60;

// One run of the game: an engine whose preferences live in `prefsFile` (in memory when empty),
// with the bubble placed from its template.
struct BubbleRun {
    Engine engine;
    GameObject* root = nullptr;

    // The preferences and the language are set before the template is built, so its components
    // start under them. The language goes on the manager that the reset leaves behind, and one
    // frame runs before a test sends its first event.
    explicit BubbleRun(bool chinese, const std::filesystem::path& prefsFile = {}) {
        engine.prefs = prefsFile.empty() ? Prefs::InMemory() : Prefs::Open(prefsFile);
        GameManager::ResetMainForTests();
        GameManager::Main().SetChinese(chinese);
        root = Templates::Instantiate("Prefab/Tutorial/TalkTip");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
    // Adds half a frame before the cast so that the count is rounded, not cut: 0.25 s is 15 frames
    // even if the division comes out a hair below 15.
    void Seconds(double s) { Frames(int(s / kFrame + 0.5)); }
    TalkTip& tip() const { return *root->GetComponent<TalkTip>(); }
    bool Shown() const { return root->Find("Tip")->activeSelf(); }
    bool MarkerShown() const { return root->Find("Tip/talkTip/skip")->activeSelf(); }
    // Refers to the live text, so the value seen through it changes as frames run or taps arrive.
    const std::string& Line() const { return root->ComponentAt<Text>("Tip/talkTip/talk")->text; }
    // Calls the click handler directly, without pointer input or a frame. The effects can be
    // checked on the next line, and the call goes through even when the bubble is hidden.
    void Tap() const { root->ComponentAt<CanvasButton>("Tip/talkTip")->onClick(); }
    // Runs for the line's typing time plus 0.1 s of slack. The 29 letters of kGreetEn2 take 1.45
    // s, so this runs 1.55 s, or 93 frames. It does not tap, so the bubble is left waiting on the
    // finished line.
    void Read(const std::string& line) { Seconds(TypingSeconds(line) + 0.1); }
    static void Send(const std::string& event) { EventSystemManager::Main().Send(event); }
    int Flag(const std::string& key) const { return engine.prefs->GetInt(key); }
};

const std::string kGreetEn1 = "Take it to the first maintenance station. I'll contact you later.";
const std::string kGreetEn2 = "Now go! The clock is ticking!";

TEST(DialogueTable, HoldsEighteenDialoguesInBothLanguagesWithTheirLineCounts) {
    struct Row {
        const char* key;
        bool everyTime;
        size_t lines;  // the same in both languages
    };
    const Row rows[] = {{"进入游戏", false, 2},         {"到达终点", false, 1},     {"关卡完成", false, 1},
                        {"燃料不足", false, 2},         {"即将惩罚", true, 1},      {"加油皮姆", true, 1},
                        {"压力装置", false, 2},         {"压力装置后续", false, 2}, {"修理装置", false, 2},
                        {"修理装置后续", false, 2},     {"牵引装置", false, 2},     {"牵引装置后续", false, 2},
                        {"灭火装置", false, 1},         {"灭火装置后续", false, 4}, {"自动收集装置", false, 3},
                        {"自动收集装置后续", false, 2}, {"风帆装置", false, 3},     {"风帆装置后续", false, 4}};
    auto table = LoadDialogueTable(DialogueFile());
    // Has to stop the test on a mismatch, because the loop indexes `rows` by the table's size.
    // Rows are compared by position, so the order of the dialogues in the file counts too.
    ASSERT_EQ(table.size(), std::size(rows));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(table[i].key, rows[i].key);
        EXPECT_EQ(table[i].everyTime, rows[i].everyTime);
        EXPECT_EQ(table[i].cn.size(), rows[i].lines);
        EXPECT_EQ(table[i].en.size(), rows[i].lines);
    }
    BubbleRun run(true);
    // Each of the 18 dialogues is held twice, under its plain key for the Chinese lines and under
    // the key with "_En" for the English ones, which makes 36.
    EXPECT_EQ(run.tip().talks.size(), 36u);
    EXPECT_EQ(run.tip().talks.at("进入游戏").front(), "把维修包裹带到指定位置开始维修任务吧，到了地方我会在联络你的！");
    EXPECT_EQ(run.tip().talks.at("进入游戏_En").front(), kGreetEn1);
    // One listener for each dialogue, under the plain key in both languages: with none the event
    // would show nothing, and with two it would start the dialogue twice.
    for (const Row& row : rows)
        EXPECT_EQ(EventSystemManager::Main().ListenerCount(std::string("展示对话_") + row.key), 1) << row.key;
}

// Every hostile table is refused or trimmed with a line naming the file, never read past, and
// never leaves an empty dialogue behind.
TEST(DialogueTable, HostileTablesAreReportedAndLeaveNoEmptyDialogue) {
    auto dir = testing::FreshDir("dialogue-table");
    // A sound entry placed after a bad one in two of the cases. Finding it in the table shows that
    // refusing one dialogue does not drop those that follow it.
    const std::string good = "\"b\": { \"cn\": [\"y\"], \"en\": [\"z\"] }";
    // The positions in the messages can be checked by hand: the text of cut_short.json is 7
    // characters long, so its error is at column 8, just past the end. The text of binary.json is
    // built with an explicit length because it contains a zero byte, which would otherwise end it
    // early.
    struct Case {
        const char* name;
        std::string text;     // the file's bytes; "" for the special files made below
        const char* message;  // in the one error line
        size_t kept;          // dialogues left ("b" when one)
    } cases[] = {
        {"no_english.json", "{ \"a\": { \"cn\": [\"x\"], \"en\": [] },\n" + good + "}", "\"a\" needs at least one line",
         1},
        {"cut_short.json", "{ \"a\": ", "line 1, column 8", 0},
        {"deep.json", "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}", "nested deeper than 128",
         0},
        {"huge_number.json", "{\"a\": {\"cn\": [\"x\"], \"en\": [\"y\"], \"n\": 1e999}}", "number overflow", 0},
        {"every_time_text.json", "{\"a\": {\"everyTime\": \"yes\", \"cn\": [\"x\"], \"en\": [\"y\"]},\n" + good + "}",
         "\"everyTime\" is true or false", 1},
        {"a_list.json", "[1, 2]", "must be an object", 0},
        {"binary.json", std::string("\x89PNG\0\xff", 6), "line 1, column 1", 0},
        {"fifo.json", "", "not a regular file", 0},
        {"folder.json", "", "it is a folder", 0},
        {"missing.json", "", "No such file", 0},
    };
    // Opening a fifo for reading normally blocks until a writer appears, so a loader that did not
    // look at the file's type first would hang here instead of failing.
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.json");
    // Cases without text are skipped: opening the fifo for writing would block with no reader, the
    // folder cannot be opened as a file, and missing.json has to stay absent.
    for (const Case& c : cases)
        if (!c.text.empty()) std::ofstream(dir / c.name, std::ios::binary) << c.text;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capture is switched on and emptied for each case, so the single line expected below
        // belongs to this load alone.
        Log::SetCapture(true);
        auto table = LoadDialogueTable(dir / c.name);
        auto lines = Log::TakeCapturedLines();
        Log::SetCapture(false);
        ASSERT_EQ(table.size(), c.kept);
        if (c.kept == 1) {
            EXPECT_EQ(table[0].key, "b");
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].second.find(c.name), std::string::npos) << lines[0].second;
        EXPECT_NE(lines[0].second.find(c.message), std::string::npos) << lines[0].second;
    }
    std::filesystem::remove_all(dir);
}

TEST(LineTyping, TakesTwentyLettersASecondCountedInUtf16Units) {
    struct Case {
        std::string line;
        double seconds;
    };
    // The five characters of 加油皮姆！ give 5 * 0.05 = 0.25 s, though they fill 15 bytes in UTF-8. The
    // last case is one character outside the basic plane, which takes two UTF-16 units and so 0.1
    // s.
    for (const Case& c : {Case{"", 0}, Case{"a", 0.05}, Case{"abcdefghij", 0.5}, Case{std::string(40, 'x'), 2},
                          Case{"加油皮姆！", 0.25}, Case{"\xF0\x9F\x9A\x97", 0.1}})
        EXPECT_DOUBLE_EQ(TypingSeconds(c.line), c.seconds) << c.line;
}

// Two runs of the game sharing one preference file.
class DialogueAcrossRuns : public ::testing::Test {
  protected:
    std::filesystem::path dir = testing::FreshDir("dialogue-runs");
    // Runs after the test body has returned, when the runs declared in it are already destroyed
    // and no longer use the preference file.
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path prefs() const { return dir / "prefs.sqlite3"; }
};

TEST_F(DialogueAcrossRuns, AOnceOnlyDialogueShowsInTheFirstRunOnlyWhicheverTheLanguage) {
    {
        // The enclosing scope destroys this run and its engine before the second run opens the
        // same file, as quitting and starting the game again would.
        BubbleRun first(false, prefs());
        BubbleRun::Send("展示对话_进入游戏");
        EXPECT_TRUE(first.Shown());
        EXPECT_EQ(first.Flag("展示对话_进入游戏"), 1) << "written before the dialogue shows";
        // The English run stores its flag under the plain key, without "_En". That shared key is
        // what makes the Chinese run below count the dialogue as seen.
        EXPECT_FALSE(first.engine.prefs->HasKey("展示对话_进入游戏_En"));
        first.Read(kGreetEn1);
        EXPECT_EQ(first.Line(), kGreetEn1);
    }  // quit while the dialogue is still on screen
    BubbleRun second(true, prefs());
    BubbleRun::Send("展示对话_进入游戏");
    EXPECT_FALSE(second.Shown()) << "seen in English counts as seen in Chinese";
}

TEST_F(DialogueAcrossRuns, AnEveryTimeDialogueShowsInEveryRunAndWritesNoFlag) {
    for (int runNumber = 0; runNumber < 2; ++runNumber) {
        BubbleRun run(true, prefs());
        // Two sends in each of two runs: the inner repeat would catch a dialogue remembered within
        // a run, the outer one a flag carried over in the file. The dialogue has one page, so a
        // single tap after typing closes it.
        for (int i = 0; i < 2; ++i) {
            BubbleRun::Send("展示对话_即将惩罚");
            EXPECT_TRUE(run.Shown());
            run.Read("皮姆！你的维修包裹掉了，快去把他找回来！");
            EXPECT_EQ(run.Line(), "皮姆！你的维修包裹掉了，快去把他找回来！");
            run.Tap();
            EXPECT_FALSE(run.Shown());
        }
        EXPECT_FALSE(run.engine.prefs->HasKey("展示对话_即将惩罚"));
    }
}

class Bubble : public ::testing::Test {
  protected:
    // English, with preferences in memory, so each test starts with the once-only greeting unseen.
    BubbleRun run{false};
    int continued = 0;
    // Stores the continuation before sending the event and runs no frame afterwards, so a test
    // sees the state that the event itself leaves: the first page started and nothing typed by a
    // later frame.
    void Greet() {
        GameManager::Main().talkEndEvent = [this] { ++continued; };
        BubbleRun::Send("展示对话_进入游戏");
    }
};

TEST_F(Bubble, TypesEachLineAtItsPaceAndShowsTheMarkerOnlyWhenTyped) {
    Greet();
    EXPECT_TRUE(run.tip().stopClick);
    EXPECT_FALSE(run.MarkerShown());
    EXPECT_EQ(run.tip().mainTalks, std::vector<std::string>{kGreetEn2})
        << "the first line leaves the queue as it starts";
    // Stops at 3.25 - 0.15 = 3.10 s, shortly before the last letter; the further 0.25 s below
    // passes the end at 3.35 s.
    run.Seconds(TypingSeconds(kGreetEn1) - 0.15);
    EXPECT_TRUE(run.tip().stopClick);
    EXPECT_FALSE(run.MarkerShown());
    EXPECT_LT(run.Line().size(), kGreetEn1.size());
    // A search from the back limited to position 0 matches just when the typed text is a prefix of
    // the full line.
    EXPECT_EQ(kGreetEn1.rfind(run.Line(), 0), 0u) << "typed from the start: " << run.Line();
    run.Seconds(0.25);
    EXPECT_EQ(run.Line(), kGreetEn1);
    EXPECT_FALSE(run.tip().stopClick);
    EXPECT_TRUE(run.MarkerShown());
}

// A tap while a line types shows all of it at once; the next tap moves on; the last tap closes
// the bubble and runs the continuation once.
TEST_F(Bubble, TapsCompleteTheLineThenMoveOnThenCloseAndContinueOnce) {
    Greet();
    run.Seconds(0.2);
    // About four letters are typed after 0.2 s. No frame runs between this tap and the checks, so
    // the tap itself has to fill in the line, show the marker and clear `stopClick`.
    run.Tap();
    EXPECT_EQ(run.Line(), kGreetEn1);
    EXPECT_TRUE(run.MarkerShown());
    EXPECT_FALSE(run.tip().stopClick);
    run.Tap();
    EXPECT_TRUE(run.tip().stopClick);
    EXPECT_TRUE(run.tip().mainTalks.empty());
    run.Read(kGreetEn2);
    EXPECT_EQ(run.Line(), kGreetEn2);
    EXPECT_EQ(continued, 0);
    run.Tap();
    EXPECT_FALSE(run.Shown());
    EXPECT_EQ(continued, 1);
    GameManager::Main().talkEndEvent();
    EXPECT_EQ(continued, 1) << "the slot holds the do-nothing action again";
    // The bubble is already closed, but the handler still runs; it must not call the finished
    // continuation a second time.
    run.Tap();
    EXPECT_EQ(continued, 1);
}

TEST_F(Bubble, EnterWorksLikeATap) {
    Greet();
    // The line has to be fully typed first: during typing, Enter would act as the first tap does
    // and complete the line, leaving the second one in the queue.
    run.Read(kGreetEn1);
    run.engine.input.SetKey(Key::Enter, true);
    run.Frames(1);
    run.engine.input.SetKey(Key::Enter, false);
    EXPECT_TRUE(run.tip().mainTalks.empty()) << "moved on to the second line";
}

// A new dialogue replaces the running one at once; the continuation last stored runs once.
TEST_F(Bubble, ANewDialogueReplacesTheRunningOne) {
    Greet();
    run.Seconds(0.5);
    int second = 0;
    // Overwrites the action stored by Greet. Replacing the dialogue does not run the old action
    // either, which is why `continued` is still 0 at the end.
    GameManager::Main().talkEndEvent = [&] { ++second; };
    BubbleRun::Send("展示对话_即将惩罚");
    const std::string warning = "Pim! You dropped the maintenance pack! Go and find it!";
    run.Read(warning);
    EXPECT_EQ(run.Line(), warning) << "the old line's typing no longer writes";
    EXPECT_TRUE(run.tip().mainTalks.empty());
    run.Tap();
    EXPECT_FALSE(run.Shown());
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(second, 1);
}

// The continuation may open the next dialogue at once and still be followed by its own.
TEST_F(Bubble, AContinuationCanStartTheNextDialogueAtOnce) {
    int followUp = 0;
    // This action refills the slot and reopens the bubble while it is itself being run. The
    // closing tap therefore has to hide the bubble and reset the slot before calling it; done
    // afterwards, either step would undo the new dialogue and `followUp` would stay 0.
    GameManager::Main().talkEndEvent = [&] {
        GameManager::Main().talkEndEvent = [&] { ++followUp; };
        BubbleRun::Send("展示对话_加油皮姆");
    };
    BubbleRun::Send("展示对话_即将惩罚");
    // The English warning has 54 letters and takes 2.7 s, so after 3 s it is complete and one tap
    // closes the bubble.
    run.Seconds(3);
    run.Tap();
    EXPECT_TRUE(run.Shown());
    run.Read("You are the best, Pim!");
    EXPECT_EQ(run.Line(), "You are the best, Pim!");
    run.Tap();
    EXPECT_FALSE(run.Shown());
    EXPECT_EQ(followUp, 1);
}

// The scale rises for one second and falls for the next: 1.2 at 1 s, halfway back at 1.5 s, 1.0 at
// 2 s. No dialogue is sent, so the pulse runs from the start of the run, whether or not the marker
// shows. The tolerance absorbs the extra frame run by BubbleRun.
TEST_F(Bubble, TheMarkerPulsesBetweenOneAndOnePointTwoEverySecond) {
    GameObject& marker = *run.root->Find("Tip/talkTip/skip");
    auto scale = [&] { return marker.transform().localScale().x; };
    run.Seconds(1);
    EXPECT_NEAR(scale(), 1.2f, 0.03f);
    run.Seconds(0.5);
    EXPECT_NEAR(scale(), 1.1f, 0.03f);
    run.Seconds(0.5);
    EXPECT_NEAR(scale(), 1.0f, 0.03f);
}

TEST_F(Bubble, EachLineIsSpokenAsItStartsAndStopsWhenTappedAway) {
    Greet();
    // The same audio source serves every page, so this pointer is kept across the taps and just
    // its clip changes. Clip names end in the dialogue's key and the page number counted from 1.
    const AudioSource* voice = run.tip().voice().channel();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(run.tip().voice().saying(), "进入游戏_1");
    ASSERT_TRUE(voice->clip) << "the build speaks every line";
    EXPECT_EQ(voice->clip->name(), "Audio/英文/进入游戏_1");
    run.Frames(1);
    EXPECT_TRUE(voice->isPlaying());
    run.Tap();  // completes the typing, the line keeps speaking
    EXPECT_TRUE(voice->isPlaying());
    run.Tap();
    EXPECT_EQ(voice->clip->name(), "Audio/英文/进入游戏_2");
    run.Seconds(0.5);
    // The second page is 0.5 s into its 1.45 s, so the first of these taps completes the typing
    // and the second closes the bubble.
    run.Tap();
    run.Tap();
    EXPECT_FALSE(voice->isPlaying()) << "closing the bubble silences it";
}

// The line holds with the game's pause (a help page opened over the bubble) and goes on after.
TEST_F(Bubble, TheSpokenLineHoldsWhileTheGameIsPaused) {
    Greet();
    run.Frames(1);
    const AudioSource* voice = run.tip().voice().channel();
    // No frame runs between the events and the checks, so the voice has to be paused and resumed
    // by the event handlers themselves.
    BubbleRun::Send("游戏暂停");
    EXPECT_TRUE(voice->isPaused());
    BubbleRun::Send("游戏继续");
    EXPECT_TRUE(voice->isPlaying());
}

TEST_F(Bubble, TheReadAloudPreferenceSilencesTheLines) {
    // Speech is on by default in English, so the silence below comes from this stored 0. It is set
    // before the dialogue starts because a page begins to speak as it opens.
    run.engine.prefs->SetInt(read_aloud::kPreference, 0);
    Greet();
    EXPECT_TRUE(run.tip().voice().saying().empty());
    EXPECT_FALSE(run.tip().voice().channel()->isPlaying());
}

// A language chosen while the bubble shows lays the dialogue out again at once: the line on the
// bubble, typed again if it was still typing, and the lines to come; a closed bubble stays closed.
TEST(BubbleLanguage, FollowsALanguageChosenWhileItShows) {
    const std::string cn1 = "把维修包裹带到指定位置开始维修任务吧，到了地方我会在联络你的！";
    const std::string cn2 = "出发吧！";
    for (const bool whileTyping : {false, true}) {
        SCOPED_TRACE(whileTyping ? "while the line types" : "while the line waits for a tap");
        // Starts in English through the engine's options and changes language through the settings
        // call, instead of setting it on the manager as BubbleRun does.
        Options options;
        options.lang = "en";
        Engine engine(options);
        engine.prefs = Prefs::InMemory();
        GameManager::ResetMainForTests();
        GameObject* root = Templates::Instantiate("Prefab/Tutorial/TalkTip");
        const Text& talk = *root->ComponentAt<Text>("Tip/talkTip/talk");
        TalkTip& tip = *root->GetComponent<TalkTip>();
        engine.RunFrame(kFrame);
        EventSystemManager::Main().Send("展示对话_进入游戏");
        const double typed = TypingSeconds(kGreetEn1) + 0.1;
        // Half a second leaves the 65-letter line about ten letters in; the other case runs 3.35
        // s, past its end at 3.25 s.
        for (int i = 0; i < int((whileTyping ? 0.5 : typed) / kFrame); ++i) engine.RunFrame(kFrame);

        settings::SetChinese(true);
        // The first page is on the bubble and no longer queued, so laying the dialogue out again
        // must queue the second page alone, now in Chinese.
        EXPECT_EQ(tip.mainTalks, std::vector<std::string>{cn2});
        if (whileTyping) {
            EXPECT_EQ(cn1.rfind(talk.text, 0), 0u) << "typed again from the start: " << talk.text;
            EXPECT_LT(talk.text.size(), cn1.size());
            for (int i = 0; i < int(TypingSeconds(cn1) / kFrame) + 6; ++i) engine.RunFrame(kFrame);
        }
        // When the line was already complete, no frame has run since the language changed, so the
        // change itself must have put the whole Chinese line on the bubble.
        EXPECT_EQ(talk.text, cn1);
        EXPECT_TRUE(root->Find("Tip/talkTip/skip")->activeSelf());
        root->ComponentAt<CanvasButton>("Tip/talkTip")->onClick();
        for (int i = 0; i < int((TypingSeconds(cn2) + 0.1) / kFrame); ++i) engine.RunFrame(kFrame);
        EXPECT_EQ(talk.text, cn2);
        root->ComponentAt<CanvasButton>("Tip/talkTip")->onClick();
        ASSERT_FALSE(root->Find("Tip")->activeSelf());

        settings::SetChinese(false);
        EXPECT_FALSE(root->Find("Tip")->activeSelf()) << "a closed bubble stays closed";
        EXPECT_EQ(talk.text, cn2);
        GameManager::ResetMainForTests();
    }
}

TEST(ReadAloud, IsOnByDefaultInEnglishOnlyAndFollowsThePreference) {
    Engine engine;
    FreshGameState fresh{engine};
    GameManager::Main().SetChinese(false);
    EXPECT_TRUE(read_aloud::IsOn());
    GameManager::Main().SetChinese(true);
    EXPECT_FALSE(read_aloud::IsOn());
    // The manager is still set to Chinese, where the default is off, so this shows that a stored
    // value outweighs the language.
    engine.prefs->SetInt(read_aloud::kPreference, 1);
    EXPECT_TRUE(read_aloud::IsOn());
}

// A missing part is recorded as a failure and gives an empty rectangle, so the caller can go on.
// The fatal ASSERT macros cannot be used in a function that returns a value. A part that is found
// must have a RectTransform.
ScreenRect BoxOf(GameObject* root, const char* path) {
    GameObject* part = root->Find(path);
    EXPECT_NE(part, nullptr) << path;
    return part ? part->GetComponent<RectTransform>()->GetScreenRect() : ScreenRect{};
}

// The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 10 and one
// starting at 10 give 10 < 10, which is false.
bool Overlap(ScreenRect a, ScreenRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A driving level's bubble (placed at the bottom by its scene) and any bubble at the win sit at the
// bottom of the screen: clear of the vehicle above, of the on-screen controls (so a tap on the
// bubble never steals one meant for the grab button), and of the win panel's banner, stars and
// play button (even at the height of its pulse).
TEST(TalkTipInALevel, TheBubbleLeavesTheVehicleTheControlsAndTheWinPanelClear) {
    for (const bool win : {false, true}) {
        SCOPED_TRACE(win ? "at the win" : "while driving");
        BubbleRun run(false);
        run.engine.input.SetScreenSize({1920, 1080});
        if (!win) PlaceBubbleAtTheBottom(*run.root->Find("Tip"));  // what a driving level's scene asks for
        GameObject* hud = Templates::Instantiate("Prefab/Level/GameCanvas");
        ASSERT_NE(hud, nullptr);
        run.Frames(1);
        BubbleRun::Send("展示对话_关卡完成");
        // In this pass the test does not place the bubble itself, so the win event has to move the
        // bubble that is already showing to the bottom.
        if (win) BubbleRun::Send("GameWin");
        run.Frames(2);
        ASSERT_TRUE(run.Shown());
        ASSERT_EQ(hud->Find("GameWinPlane")->activeSelf(), win);
        ScreenRect play = BoxOf(hud, "GameWinPlane/BackBtn");
        // A growth to 1.2 times is a tenth more on each side: a height of 200 gives 20 above and
        // 20 below, 240 in all.
        const float grow = play.height * 0.1f;  // the button pulses up to 1.2 times its size
        play = {play.x - grow, play.y - grow, play.width + 2 * grow, play.height + 2 * grow};
        for (const char* bubblePart : {"Tip/头像", "Tip/talkTip"}) {
            const ScreenRect bubble = BoxOf(run.root, bubblePart);
            EXPECT_GE(bubble.y, 0) << bubblePart << " stays on the screen";
            // Screen y grows upwards from the bottom edge, so the top of the box may reach at most
            // 270 of the 1080 pixels.
            EXPECT_LE(bubble.y + bubble.height, 1080 / 4) << bubblePart << " keeps to the bottom";
            for (const char* control : {"操作按键/方向盘", "操作按键/跳", "操作按键/抓"})
                EXPECT_FALSE(Overlap(bubble, BoxOf(hud, control))) << bubblePart << " over " << control;
            for (const char* winPart : {"GameWinPlane/Banner", "GameWinPlane/Stars"})
                EXPECT_FALSE(Overlap(bubble, BoxOf(hud, winPart))) << bubblePart << " over " << winPart;
            EXPECT_FALSE(Overlap(bubble, play)) << bubblePart << " over the play button";
        }
    }
}

}  // namespace
}  // namespace rumbler::test
