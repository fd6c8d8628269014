#include "platform/video/window_memory.h"

#include <gtest/gtest.h>

#include "platform/storage/prefs.h"

namespace rumbler {
namespace {

// The window opens at the size and full-screen state the last run left, unless the command line
// asks otherwise; a stored size that no window can have is ignored.
TEST(WindowMemory, TheStoredPlaceYieldsToTheCommandLineAndToNonsense) {
    struct Case {
        const char* what;
        int storedWidth, storedHeight, storedFull;
        bool sizeGiven, fullGiven;
        int width, height;
        bool full;
    };
    for (const Case& c : {Case{"stored", 1600, 900, 1, false, false, 1600, 900, true},
                          Case{"--window and --fullscreen", 1600, 900, 0, true, true, 800, 600, true},
                          Case{"too small", 100, 900, 0, false, false, 1280, 720, false},
                          Case{"beyond 8K", 9000, 900, 0, false, false, 1280, 720, false}}) {
        SCOPED_TRACE(c.what);
        auto prefs = Prefs::InMemory();
        prefs->SetInt(kWindowWidthPreference, c.storedWidth);
        prefs->SetInt(kWindowHeightPreference, c.storedHeight);
        prefs->SetInt(kFullScreenPreference, c.storedFull);
        Options o;
        if (c.sizeGiven) {
            o.windowWidth = 800;
            o.windowHeight = 600;
            o.windowSizeGiven = true;
        }
        o.fullscreen = c.fullGiven;
        const WindowPlacement place = StoredPlacement(prefs.get(), o);
        EXPECT_EQ(place.width, c.width);
        EXPECT_EQ(place.height, c.height);
        EXPECT_EQ(place.fullscreen, c.full);
    }
}

}  // namespace
}  // namespace rumbler
