/*
 * Checks which elements a point on the screen hits, across all canvases, topmost first. Each
 * lookup goes through a helper that also runs the topmost-only search and compares it with the
 * head of the full list, so the two searches cannot drift apart unnoticed.
 */
#include "platform/ui/graphic_raycaster.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

using UiRaycaster = UiFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Turns hits into names, so that a failed match prints something readable.
std::vector<std::string> Names(const std::vector<GameObject*>& hits) {
    std::vector<std::string> out;
    for (auto* o : hits) out.push_back(o->name);
    return out;
}

// The hits at `p`, topmost first; the topmost-only search must find the first of them.
std::vector<std::string> HitsAt(const World& world, Vec2 p) {
    auto hits = RaycastAllCanvases(world, p);
    EXPECT_EQ(RaycastTopmostOfCanvases(world, p), hits.empty() ? nullptr : hits.front());
    return Names(hits);
}

TEST_F(UiRaycaster, AnswersHitsTopmostFirstAndSkipsWhatTakesNoPointers) {
    auto& back = Element("Back", nullptr, {0, 0}, {400, 400});
    Element("Btn", &back, {0, 0}, {100, 100});
    // This and the next two lie over Btn at the same spot and drop out for different reasons: a
    // group that blocks no raycasts, an image that is no target, an inactive object.
    Element("Cover", nullptr, {0, 0}, {100, 100}).AddComponent<CanvasGroup>().blocksRaycasts = false;
    Element("Decor", nullptr, {0, 0}, {100, 100}).GetComponent<Image>()->raycastTarget = false;
    Element("Off", nullptr, {0, 0}, {100, 100}).SetActive(false);
    Vec2 centre{960, 540};
    EXPECT_THAT(HitsAt(engine.world, centre), ElementsAre("Btn", "Back"));
    // x = 1110 is outside Btn, which ends at 1010, but inside Back, which reaches 1160.
    EXPECT_THAT(HitsAt(engine.world, {960 + 150, 540}), ElementsAre("Back"));
    EXPECT_THAT(HitsAt(engine.world, {10, 10}), IsEmpty());
}

TEST_F(UiRaycaster, HitsMaskedChildrenOnlyWhereTheyShow) {
    auto& view = Element("View", nullptr, {0, 0}, {100, 100});
    // Takes the view itself out of the answers, leaving only Row to be hit.
    view.GetComponent<Image>()->raycastTarget = false;
    view.AddComponent<RectMask>();
    Element("Row", &view, {0, 0}, {400, 20});
    // Row spans 760 to 1160, but the mask shows only 910 to 1010: 1000 hits, 1110 does not.
    EXPECT_THAT(HitsAt(engine.world, {960 + 40, 540}), ElementsAre("Row"));
    EXPECT_THAT(HitsAt(engine.world, {960 + 150, 540}), IsEmpty());
}

TEST_F(UiRaycaster, PutsCanvasesOfHigherSortingOrderOnTopAndIgnoresCanvasesWithoutCaster) {
    Element("Low", nullptr, {0, 0}, {100, 100});
    auto& popup = GameObject::Create("Popup");
    popup.AddComponent<Canvas>().sortingOrder = 10;
    popup.AddComponent<GraphicRaycaster>();
    Element("High", &popup, {0, 0}, {100, 100});
    auto& silent = GameObject::Create("Silent");
    // The highest order of the three, yet without a GraphicRaycaster nothing on this canvas is
    // hit.
    silent.AddComponent<Canvas>().sortingOrder = 20;
    Element("Unhit", &silent, {0, 0}, {100, 100});
    EXPECT_THAT(HitsAt(engine.world, {960, 540}), ElementsAre("High", "Low"));
}

}  // namespace
}  // namespace rumbler::test
