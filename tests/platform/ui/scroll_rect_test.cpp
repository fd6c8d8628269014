/*
 * Drives a ScrollRect with simulated mouse frames and checks where its content ends up. The
 * constructor builds the viewport and content, Drag plays a whole gesture, and the tests read
 * anchoredPosition.x, which ranges from 0 (left edges meet) to 400 - 1000 = -600 (right edges
 * meet).
 */
#include "platform/ui/scroll_rect.h"

#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

// A 400 × 100 viewport at the screen centre holding 1000 × 100 content, horizontal only.
class UiScrollRect : public UiFixture {
  protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    UiScrollRect() {
        auto& view = Element("View", nullptr, {0, 0}, {400, 100});
        view.AddComponent<RectMask>();
        auto& list = Element("Content", &view, {0, 0}, {1000, 100});
        content = list.GetComponent<RectTransform>();
        // Anchor and pivot share the top-left corner, so position 0 means aligned left edges and
        // negative x reveals the content further right.
        content->SetAnchors({0, 1}, {0, 1});
        content->pivot = {0, 1};
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = Ref<RectTransform>(content);
        scroll->vertical = false;
        // Without inertia the content rests exactly where the drag left it, which the exact
        // comparisons need; the gliding test turns it on again.
        scroll->inertia = false;
    }

    void Drag(Vec2 from, Vec2 to) {
        MouseButton(from, true);
        // Four quarter steps spread the movement over several frames, and the release repeats the
        // last point, so it adds no movement.
        for (int i = 1; i <= 4; ++i) MouseButton(Lerp(from, to, i / 4.f), true);
        MouseButton(to, false);
    }
};

TEST_F(UiScrollRect, DraggingMovesTheContentAlongItsAxisOnly) {
    // The pointer also rises by 20, which must not show in y.
    Drag({1000, 540}, {800, 560});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -200);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(UiScrollRect, ContentStopsAtTheViewportEdges) {
    Drag({1000, 540}, {1100, 540});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
    Drag({1100, 540}, {100, 540});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -600);  // right edges meet
}

TEST_F(UiScrollRect, InertiaKeepsGlidingAfterReleaseAndSlowsDown) {
    scroll->inertia = true;
    Drag({1100, 540}, {900, 540});
    float released = content->anchoredPosition.x;
    Frame();
    float glide1 = released - content->anchoredPosition.x;
    for (int i = 0; i < 30; ++i) Frame();
    float before = content->anchoredPosition.x;
    Frame();
    EXPECT_GT(glide1, 0);
    // The step in one frame after 30 more frames must be shorter than the first one after the
    // release.
    EXPECT_LT(before - content->anchoredPosition.x, glide1);
    EXPECT_GE(content->anchoredPosition.x, -600);
}

}  // namespace
}  // namespace rumbler::test
