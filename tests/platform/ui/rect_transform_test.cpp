/*
 * Checks the screen rectangles a RectTransform derives from its anchors, pivot, anchored position
 * and size delta. Elements come from the fixture's Element with anchors at the parent's centre; a
 * test then changes a layout field, a transform, the parent or the screen size and reads the
 * result. No frame runs in between, so the getters must give up-to-date values by themselves.
 * Screen y grows upwards from the bottom-left corner.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

using UiRectTransform = UiFixture;

void ExpectRect(const ScreenRect& r, ScreenRect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3);
    EXPECT_NEAR(r.y, want.y, 1e-3);
    EXPECT_NEAR(r.width, want.width, 1e-3);
    EXPECT_NEAR(r.height, want.height, 1e-3);
}

TEST_F(UiRectTransform, PointAnchorsPlaceThePivotFromTheAnchorPoint) {
    auto& rt = *Element("Box", nullptr, {0, 0}, {200, 100}).GetComponent<RectTransform>();
    rt.SetAnchors({1, 1}, {1, 1});  // top-right corner of the screen
    // The pivot is the box's own top-right corner, placed at (1900, 1070); the box extends left
    // and down from there, to left 1700 and bottom 970.
    rt.pivot = {1, 1};
    rt.anchoredPosition = {-20, -10};
    ExpectRect(rt.GetScreenRect(), {1920 - 220, 1080 - 110, 200, 100});
}

TEST_F(UiRectTransform, StretchedAnchorsFollowTheParentWithSizeDeltaAsMargin) {
    auto& panel = Element("Panel", nullptr, {100, 0}, {800, 400});
    auto& rt = *Element("Fill", &panel, {0, 0}, {-40, -20}).GetComponent<RectTransform>();
    // Stretched size is the parent's plus sizeDelta: 800 - 40 = 760 and 400 - 20 = 380, which
    // leaves margins of 20 and 10 on the sides.
    rt.SetAnchors({0, 0}, {1, 1});
    // Panel: centre (1060, 540), 800 × 400 → left 660, bottom 340.
    ExpectRect(rt.GetScreenRect(), {680, 350, 760, 380});
    EXPECT_NEAR(rt.rect().size.x, 760, 1e-3);
}

TEST_F(UiRectTransform, NestedLayoutFollowsParentScaleRotationAndScreenScale) {
    auto& panel = Element("Panel", nullptr, {0, 0}, {400, 400});
    auto& child = *Element("Child", &panel, {100, 0}, {50, 50}).GetComponent<RectTransform>();
    panel.transform().SetLocalScale({2, 2, 1});
    EXPECT_NEAR(child.ScreenCenter().x, 960 + 200, 1e-3);
    // The doubled offset (200, 0) turns counter-clockwise to (0, 200).
    panel.transform().SetLocalRotation(90);
    EXPECT_NEAR(child.ScreenCenter().x, 960, 1e-3);
    EXPECT_NEAR(child.ScreenCenter().y, 540 + 200, 1e-3);
    // A 1280 × 720 screen scales canvas units by 2/3 around the new centre.
    engine.input.SetScreenSize({1280, 720});
    EXPECT_NEAR(child.ScreenCenter().y, 360 + 200 * 2.f / 3, 1e-3);
}

TEST_F(UiRectTransform, CachedLayoutNoticesChangesOfAParentsFieldsAndOfTheParentItself) {
    auto& a = Element("A", nullptr, {-500, 0}, {100, 100});
    auto& b = Element("B", nullptr, {500, 0}, {100, 100});
    auto& child = *Element("Child", &a, {0, 0}, {10, 10}).GetComponent<RectTransform>();
    EXPECT_NEAR(child.ScreenCenter().x, 460, 1e-3);
    // The read above may have filled a cache, and this plain field write calls no setter on the
    // child.
    a.GetComponent<RectTransform>()->anchoredPosition = {-400, 0};
    EXPECT_NEAR(child.ScreenCenter().x, 560, 1e-3);
    // With false the child keeps its anchored position, not its place on screen, so it jumps to
    // B's centre at 960 + 500.
    child.gameObject().SetParent(&b, false);
    EXPECT_NEAR(child.ScreenCenter().x, 1460, 1e-3);
}

}  // namespace
}  // namespace rumbler::test
