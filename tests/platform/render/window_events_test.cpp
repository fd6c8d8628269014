// Window event translation (src/platform/video/window_events): kept here with the display tests.
#include "platform/video/window_events.h"

#include <gtest/gtest.h>

namespace rumbler {
namespace {

TEST(WindowEvents, MouseAndFingersBecomeBottomLeftPixelsAndKeysMapOnce) {
    Input input;
    Vec2 window{640, 360}, pixels{1280, 720};  // a high-density window: 2 pixels a point
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    ASSERT_TRUE(FeedInputEvent(e, window, pixels, input));
    // SDL counts y downwards in points: (10, 20) becomes (20, 40) in pixels, and flipping gives
    // 720 - 40 = 680.
    EXPECT_EQ(input.mousePosition(), (Vec2{20, 720 - 40}));
    EXPECT_TRUE(input.GetMouseButton());

    // Clears the fields of the last event, which share memory with the next one's.
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 3;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.75f;
    FeedInputEvent(e, window, pixels, input);
    ASSERT_EQ(input.touchCount(), 1);
    // SDL gives a finger's place as a fraction of the window: 0.25 × 1280 = 320, and 0.75 from the
    // top is 0.25 × 720 = 180 from the bottom.
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{320, 180}));
    EXPECT_EQ(input.deviceKind(), DeviceKind::Touch);

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_SPACE;
    FeedInputEvent(e, window, pixels, input);
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_F11), Key::F11);
    // Key::Count stands for a scancode that maps to no key.
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_Q), Key::Count);
}

}  // namespace
}  // namespace rumbler
