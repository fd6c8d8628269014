/*
 * Checks the order and the receivers of pointer events for mouse and touch. The tests feed input
 * one frame at a time, PointerRecorder components write what they receive into the fixture's
 * shared log, and TakeEvents empties it between checks, so an expected list covers just the latest
 * gesture.
 */
#include "platform/ui/ui_event_system.h"

#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

using UiPointerEvents = UiFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 kA{960 - 200, 540}, kB{960 + 200, 540}, kNowhere{50, 50};

class UiPointerEventsOnTwoButtons : public UiFixture {
  protected:
    UiPointerEventsOnTwoButtons() {
        Record(Element("A", nullptr, {-200, 0}, {100, 100}));
        Record(Element("B", nullptr, {200, 0}, {100, 100}));
    }
};

TEST_F(UiPointerEventsOnTwoButtons, ClicksOnlyWhenReleasedOverThePressedElement) {
    MouseButton(kA, true);
    // Moving and releasing fall into one frame: the hover changes first, then the release still
    // goes to the pressed A, and neither element gets a click.
    MouseButton(kB, false);
    EXPECT_THAT(TakeEvents(), ElementsAre("A:enter", "A:down", "A:exit", "B:enter", "A:up"));
    MouseButton(kA, true);
    MouseButton(kA, false);
    // B:exit comes first because the previous gesture left the pointer over B.
    EXPECT_THAT(TakeEvents(), ElementsAre("B:exit", "A:enter", "A:down", "A:up", "A:click"));
}

TEST_F(UiPointerEventsOnTwoButtons, MouseHoverEntersAndExitsWithoutPressing) {
    MouseAt(kA);
    // A second frame at the same point must not repeat the enter.
    MouseAt(kA);
    MouseAt(kNowhere);
    EXPECT_THAT(TakeEvents(), ElementsAre("A:enter", "A:exit"));
}

TEST_F(UiPointerEventsOnTwoButtons, ATouchEntersOnDownAndExitsOnUp) {
    engine.input.SetDeviceKind(DeviceKind::Touch);
    Frame([](Input& in) { in.TouchDown(0, kB); });
    // The finger rests for a frame, which must add no event.
    Frame();
    Frame([](Input& in) { in.TouchUp(0, kB); });
    EXPECT_THAT(TakeEvents(), ElementsAre("B:enter", "B:down", "B:up", "B:click", "B:exit"));
    // Down and up within one frame still make a whole tap.
    Frame([](Input& in) {
        in.TouchDown(3, kA);
        in.TouchUp(3, kA);
    });
    EXPECT_THAT(TakeEvents(), ElementsAre("A:enter", "A:down", "A:up", "A:click", "A:exit"));
    Frame();
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(UiPointerEvents, ReleaseAndClickGoToTheNearestHandlerAboveTheHitChild) {
    auto& button = Element("Btn", nullptr, {0, 0}, {200, 100});
    Record(button);
    Element("Label", &button, {0, 0}, {100, 50});
    MouseButton({960, 540}, true);
    // x 1040 lies outside the label (910 to 1010) but inside the button (860 to 1060). The object
    // hit changes, yet the handler stays the same, so there is no exit and the click counts.
    MouseButton({960 + 80, 540}, false);  // off the label, still on the button
    EXPECT_THAT(TakeEvents(), ElementsAre("Btn:enter", "Btn:down", "Btn:up", "Btn:click"));
}

}  // namespace
}  // namespace rumbler::test
