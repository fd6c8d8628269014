/*
 * Lays out elements on the fixture's canvas, paints all canvases into a painter that records each
 * call as text, and compares the whole list. This pins the order of painting as well as each
 * rectangle and alpha. Elements are centred on the 1920 x 1080 screen, so a 400x200 panel starts
 * at 960 - 200, 540 - 100.
 */
#include "platform/ui/canvas_painting.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

using CanvasPainting = UiFixture;
using ::testing::ElementsAre;

TEST_F(CanvasPainting, PaintsParentsBeforeChildrenInSiblingOrderWithGroupAlphasMultiplied) {
    auto& panel = Element("Panel", nullptr, {0, 0}, {400, 200});
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& back = Element("Back", &panel, {0, 0}, {100, 100});
    back.GetComponent<Image>()->color.a = 0.5f;
    auto& label = GameObject::Create("Label", &panel);
    label.AddComponent<RectTransform>().sizeDelta = {100, 50};
    label.AddComponent<Text>().text = "你好";
    auto& hidden = Element("Hidden", &panel, {0, 0}, {10, 10});
    hidden.SetActive(false);
    // Created after Back, the label moves ahead of it and is painted first. Back's alpha is its
    // own 0.5 times the group's 0.5, which gives 0.25.
    label.transform().SetAsFirstSibling();

    RecordingPainter painter;
    PaintCanvases(engine.world, painter);
    EXPECT_THAT(painter.calls, ElementsAre("fill 760,440 400x200 a=0.5", "text 你好 910,515 100x50 a=0.5",
                                           "fill 910,490 100x100 a=0.25"));
}

TEST_F(CanvasPainting, ClipsChildrenOfAMaskAndOrdersCanvasesBySortingOrder) {
    auto& view = Element("View", nullptr, {0, 0}, {100, 100});
    // The mask's own image stays unpainted yet still clips. Item is sent at its full 300 px width
    // between clip and unclip.
    view.AddComponent<Mask>().showMaskGraphic = false;
    Element("Item", &view, {0, 0}, {300, 20});
    auto& top = GameObject::Create("Top");
    top.AddComponent<Canvas>().sortingOrder = 5;
    canvas->GetComponent<Canvas>()->sortingOrder = 1;
    Element("Over", &top, {0, 0}, {10, 10});
    // Sibling order alone would paint Top first; its sorting order of 5 against 1 puts it last.
    top.transform().SetAsFirstSibling();

    RecordingPainter painter;
    PaintCanvases(engine.world, painter);
    EXPECT_THAT(painter.calls,
                ElementsAre("clip 910,490 100x100", "fill 810,530 300x20 a=1", "unclip", "fill 955,535 10x10 a=1"));
}

TEST_F(CanvasPainting, FilledImagesShowTheirShareFromTheChosenEnd) {
    auto& gauge = *Element("Gauge", nullptr, {0, 0}, {200, 100}).GetComponent<Image>();
    gauge.type = ImageType::Filled;
    gauge.fillAmount = 0.25f;
    // Origin 1 is the right end: the gauge spans 860 to 1060, and a quarter of 200 px leaves 1010
    // to 1060.
    gauge.fillOrigin = 1;
    RecordingPainter painter;
    PaintCanvases(engine.world, painter);
    EXPECT_THAT(painter.calls, ElementsAre("fill 1010,490 50x100 a=1"));
}

}  // namespace
}  // namespace rumbler::test
