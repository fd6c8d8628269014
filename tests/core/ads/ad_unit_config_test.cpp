/*
 * Feeds AdUnitConfig::LoadFrom real files in a temporary folder and checks the unit IDs that come
 * out. The first test walks a table of file texts, from good JSON to no file at all, and also
 * counts the log lines written during the load. The second covers an environment override and a
 * path that is a FIFO instead of a regular file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "core/ads/ad_unit_config.h"
#include "platform/log/log.h"
#include "platform/storage/temp_folder.h"

namespace rumbler {
namespace {
namespace fs = std::filesystem;

// The ad config is read from a file a publisher edits: whatever it holds, the game starts, with
// the units it can read and one warning for a file it cannot.
TEST(AdUnitConfig, ReadsTheUnitsAndLeavesThemEmptyForAFileItCannotUse) {
    test_support::TempFolder folder;
    const fs::path file = folder.path() / "ads.json";
    // The brackets balance, so this is well-formed JSON; its depth of 200 is what sets it apart
    // from the `[1, 2]` row.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    struct Case {
        const char* text;  // nullptr: no file
        const char* interstitial;
        bool warns;
    };
    // A wrong type inside a readable object is not a bad file: 5 and ["b"] leave the units empty
    // without a warning. 1e999 is too large for a double and costs the whole file, so the good "a"
    // beside it is lost too.
    for (const Case& c : {Case{R"({"interstitialID": "a", "videoID": "b", "openID": "c"})", "a", false},
                          Case{nullptr, "", false}, Case{"{\"interstitialID\": ", "", true}, Case{"[1, 2]", "", true},
                          Case{R"({"interstitialID": 5, "videoID": ["b"]})", "", false},
                          Case{R"({"interstitialID": "a", "n": 1e999})", "", true}, Case{deep.c_str(), "", true}}) {
        // Without this the row with no file would find the text of the row before it.
        fs::remove(file);
        if (c.text) std::ofstream(file) << c.text;
        Log::SetCapture(true);
        // Empties the capture buffer, so that the count below belongs to this row's load alone.
        Log::TakeCapturedLines();
        const AdUnitConfig config = AdUnitConfig::LoadFrom(file);
        const auto lines = Log::TakeCapturedLines();
        Log::SetCapture(false);
        EXPECT_EQ(config.interstitialID, c.interstitial) << (c.text ? c.text : "no file");
        EXPECT_EQ(lines.size(), c.warns ? 1u : 0u) << (c.text ? c.text : "no file");
    }
}

TEST(AdUnitConfig, TheEnvironmentOverridesTheFileAndAFifoIsNotWaitedOn) {
    test_support::TempFolder folder;
    const fs::path file = folder.path() / "ads.json";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // LoadFrom reads it.
    std::ofstream(file) << R"({"interstitialID": "file", "videoID": "file"})";
    ::setenv("RUMBLER_AD_INTERSTITIAL_ID", "env", 1);
    const AdUnitConfig config = AdUnitConfig::LoadFrom(file);
    ::unsetenv("RUMBLER_AD_INTERSTITIAL_ID");
    EXPECT_EQ(config.interstitialID, "env");
    EXPECT_EQ(config.videoID, "file");

    fs::remove(file);
    // mkfifo fails on a path that exists, hence the remove above. A plain open for reading would
    // wait for a writer that never comes, so a mistake here shows as a hanging test.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    Log::SetCapture(true);
    EXPECT_EQ(AdUnitConfig::LoadFrom(file).videoID, "");
    Log::SetCapture(false);
}

}  // namespace
}  // namespace rumbler
