#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "../../platform/app/run_binary.h"
#include "platform/render/image_codec.h"
#include "platform/render/texture.h"

namespace rumbler {
namespace {

using testing::FreshDir;
using testing::ReadText;
using testing::RunGame;

const std::string kScripts = std::string(RUMBLER_TEST_DATA) + "/scripts/";

nlohmann::json RunAndDump(const std::string& env, const std::string& args, const std::filesystem::path& dir) {
    const auto state = dir / "state.json";
    auto r =
        testing::RunCommand(env + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + RUMBLER_BINARY + " --headless " +
                            args + " --data-dir " + (dir / "data").string() + " --state " + state.string());
    EXPECT_EQ(r.status, 0) << r.output;
    return nlohmann::json::parse(ReadText(state), nullptr, false);
}

// What the player chose in one run is what the next run starts with: a stored language beats the
// system's, --lang beats both for one run only, and the volumes reach the sound at start.
TEST(Settings, ChoicesAreStoredAndAppliedInTheNextRun) {
    const auto dir = FreshDir("settings-runs");
    // SDL reads LANG too: the game's language comes from the environment on the first start.
    const std::string chineseSystem = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=zh_CN.UTF-8";
    auto first =
        RunAndDump(chineseSystem, "--scene House --seconds 3 --input " + kScripts + "settings_choose.txt", dir);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["settings"]["open"], false);

    auto second = RunAndDump(chineseSystem, "--scene House --frames 5", dir);
    ASSERT_TRUE(second.is_object());
    const auto& s = second["settings"];
    EXPECT_EQ(s["language"], "en");
    EXPECT_EQ(second["game"]["isChinese"], false);
    EXPECT_EQ(s["musicVolume"], 70);
    EXPECT_EQ(s["effectsVolume"], 50);
    // Unset it was off (the first start was Chinese); the switch turned it on.
    EXPECT_EQ(s["readAloud"], true);
    EXPECT_EQ(s["fullScreen"], true);
    EXPECT_EQ(second["prefs"]["music volume"], 70);

    auto forced = RunAndDump(chineseSystem, "--scene House --frames 5 --lang zh", dir);
    EXPECT_EQ(forced["settings"]["language"], "zh");
    EXPECT_EQ(forced["prefs"]["language"], "en");
    std::filesystem::remove_all(dir);
}

// Pixels of the settings panel, which covers the middle of a 1920 × 1080 frame.
int PanelDifference(const Texture& a, const Texture& b) {
    int differing = 0;
    for (int y = 140; y < 940; y += 4)
        for (int x = 300; x < 1620; x += 4) {
            Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f) ++differing;
        }
    return differing;
}

// Choosing Chinese in an English run shows the same panel as a run started in Chinese, in the
// same run; choosing English again with the keyboard brings the English panel back.
TEST(Settings, TheLanguageSwitchesLiveWithoutARestart) {
    const auto dir = FreshDir("settings-live");
    const auto shot = [&](const char* name) { return (dir / name).string(); };
    auto live = RunGame("--headless --scene House --seed 4 --lang en --seconds 3 --data-dir " + shot("data") +
                        " --input " + kScripts + "settings_language_live.txt --screenshot 0.9:" + shot("en.png") +
                        " --screenshot 1.9:" + shot("zh_live.png") + " --screenshot 2.9:" + shot("en_again.png"));
    ASSERT_EQ(live.status, 0) << live.output;
    auto started = RunGame("--headless --scene House --seed 4 --lang zh --seconds 2 --data-dir " + shot("data_zh") +
                           " --input " + kScripts + "settings_language_live.txt --screenshot 1.9:" + shot("zh.png"));
    ASSERT_EQ(started.status, 0) << started.output;
    auto en = LoadImageFile(shot("en.png")), zhLive = LoadImageFile(shot("zh_live.png")),
         zh = LoadImageFile(shot("zh.png")), enAgain = LoadImageFile(shot("en_again.png"));
    ASSERT_TRUE(en && zhLive && zh && enAgain);
    EXPECT_GT(PanelDifference(*en, *zhLive), 200);  // the words changed
    EXPECT_EQ(PanelDifference(*zhLive, *zh), 0);
    EXPECT_GT(PanelDifference(*zhLive, *enAgain), 200);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler
