// Each device's showcase through the headless game, from a data folder where the device has just
// been unlocked: the committed mouse play (and, for one kind, the keyboard play) reads both
// dialogues, confirms the installation and lands in the garage, whose cut-away shows the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/storage/prefs.h"
#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

struct Kind {
    int level;  // the content level whose first win unlocks it
    const char* stem;
    const char* unlockKey;
    std::vector<std::string> parts;  // in the garage's cut-away
};

const Kind kKinds[] = {
    {1, "压力装置", "压力装置解锁", {"减压装置", "喷气口"}}, {2, "修理装置", "修理装置解锁", {"修理装置"}},
    {3, "牵引装置", "牵引装置解锁", {"前牵引", "后牵引"}},   {5, "灭火装置", "灭火装置解锁", {"灭火装置"}},
    {7, "自动收集装置", "收集装置解锁", {"收集室"}},         {9, "风帆装置", "风帆装置解锁", {"风帆", "风向标"}},
};

TEST(ShowcaseFlow, EveryKindIsPlayedThroughToTheGarageWithItsDeviceInstalled) {
    const auto dir = FreshDir("showcase-flow");
    int run = 0;
    for (const Kind& k : kKinds) {
        for (const char* play : {"showcase_clicks.txt", "showcase_keys.txt", "showcase_pad.txt"}) {
            if (std::string(play) != "showcase_clicks.txt" && k.level != 1) continue;
            SCOPED_TRACE(std::string(k.stem) + " " + play);
            const auto run_dir = dir / std::to_string(run);
            const char* lang = run++ % 2 ? "zh" : "en";
            std::filesystem::create_directories(run_dir / "data");
            {
                auto prefs = Prefs::Open(run_dir / "data" / "prefs.sqlite3");
                prefs->SetInt(k.unlockKey, 1);  // as the level's win left it
                prefs->Flush();
            }
            HeadlessRun r = RunHeadless(run_dir, "run",
                                        "--seed 3 --lang " + std::string(lang) + " --scene ShowDeviceAnim --level " +
                                            std::to_string(k.level) + " --seconds 14 --input " + ScriptPath(play));
            ASSERT_EQ(r.result.status, 0) << r.result.output;
            const auto sends = r.Sends();
            const std::string first = std::string("展示对话_") + k.stem;
            const auto at = std::find(sends.begin(), sends.end(), first);
            const auto followUp = std::find(sends.begin(), sends.end(), first + "后续");
            EXPECT_NE(at, sends.end());
            EXPECT_TRUE(followUp != sends.end() && followUp > at) << "the follow-up comes after the first dialogue";
            const auto& state = r.state;
            EXPECT_EQ(state["scene"], "House");
            EXPECT_EQ(state["prefs"][first], 1);
            EXPECT_EQ(state["prefs"][first + "后续"], 1);
            const auto& inside = state["garage"]["carInside"];
            for (const std::string& part : k.parts)
                EXPECT_NE(std::find(inside.begin(), inside.end(), part), inside.end()) << part;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
