/*
 * Drags a handle with a simulated mouse and checks its position, its callbacks and the place that
 * Back returns it to. One screen pixel is one canvas unit here, so pointer offsets carry over to
 * anchoredPosition unchanged. Pressing, moving while held and releasing give begin, always and
 * end; a lock or closeDrag keeps a new drag from starting.
 */
#include "shared/ui/main_drag.h"

#include "controls_fixture.h"

namespace rumbler::test {
namespace {

class MainDragTest : public ControlsFixture {
  protected:
    static constexpr Vec2 kRest{100, 50};
    // (960, 540) + (100, 50) gives (1060, 590), the middle of the handle at rest.
    static constexpr Vec2 kHandle = kCentre + kRest;  // screen pixel of the handle
    GameObject& object = Element("handle", nullptr, kRest, {100, 100});
    MainDrag& drag = object.AddComponent<MainDrag>();
    RectTransform& rect = *object.GetComponent<RectTransform>();
    int begins = 0;
    std::vector<Vec2> always, ends;

    MainDragTest() {
        drag.onDragBegin = [this](MainDrag&) { ++begins; };
        drag.onDragAlways = [this](MainDrag&, Vec2 p) { always.push_back(p); };
        drag.onDragEnd = [this](MainDrag&, Vec2 p) { ends.push_back(p); };
        Frame();
    }
};

TEST_F(MainDragTest, FollowsThePointerAndTheDropBecomesTheRestPosition) {
    Press(kHandle);
    // The button stays down at a new point, which makes this a drag. The handle moves by the same
    // offset: (100 + 30, 50 - 20) = (130, 30).
    MouseButton(kHandle + Vec2{30, -20}, true);
    EXPECT_EQ(rect.anchoredPosition, (Vec2{130, 30}));
    ASSERT_FALSE(always.empty());
    EXPECT_EQ(always.back(), (Vec2{130, 30}));

    Release(kHandle + Vec2{30, -20});
    Frame();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, (std::vector<Vec2>{{130, 30}}));
    EXPECT_EQ(drag.mainStarRectPos, (Vec2{130, 30}));
    EXPECT_FALSE(drag.isSelect);

    Vec2 dropped = rect.anchoredPosition;
    // Moves the handle away by hand so that Back has something to undo; it must return to the drop
    // point, not to the position from the start.
    rect.anchoredPosition = {0, 0};
    drag.Back();
    EXPECT_EQ(rect.anchoredPosition, dropped);
    // SetPos replaces the rest position too, so the Back that follows goes there and no longer to
    // the drop point.
    drag.SetPos(kRest);
    drag.Back();
    EXPECT_EQ(rect.anchoredPosition, kRest);
}

TEST_F(MainDragTest, LockedOrSwitchedOffTheHandleIgnoresThePointer) {
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "switched off");
        Vec2 at = locked ? Vec2{-200, 0} : kRest;
        if (locked) {
            // Places the handle and locks it in one call; the second pass uses SetPos, which
            // leaves it unlocked, and relies on closeDrag alone.
            drag.SetEndPos(at);
        } else {
            drag.SetPos(at);
            drag.closeDrag = true;
        }
        EXPECT_EQ(rect.anchoredPosition, at);

        Vec2 handle = kCentre + at;
        Press(handle);
        MouseButton(handle + Vec2{50, 50}, true);
        Release(handle + Vec2{50, 50});
        EXPECT_EQ(rect.anchoredPosition, at);
        EXPECT_EQ(begins, 0);
        EXPECT_TRUE(ends.empty());
        // Undoes both switches, so that the second pass doesn't pass merely because the lock of
        // the first is still on.
        drag.SetEnd(false);
        drag.closeDrag = false;
    }
}

// The lock is checked at press and release, not while following. A handle locked in mid-drag
// therefore stays selected after the release, and SetSelect(false) is what stops it, without
// calling onDragEnd.
TEST_F(MainDragTest, LockingDuringADragKeepsFollowingUntilSelectIsCleared) {
    Press(kHandle);
    drag.SetEnd(true);
    MouseButton(kHandle + Vec2{10, 0}, true);
    EXPECT_EQ(rect.anchoredPosition, (kRest + Vec2{10, 0}));
    Release(kHandle + Vec2{10, 0});
    EXPECT_TRUE(drag.isSelect) << "a locked handle ignores the release";
    drag.SetSelect(false);
    MouseAt(kHandle + Vec2{80, 0});
    // The pointer moved on by 80, but the handle stays at the 10 it had reached.
    EXPECT_EQ(rect.anchoredPosition, (kRest + Vec2{10, 0}));
    EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace rumbler::test
