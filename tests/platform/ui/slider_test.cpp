#include "platform/ui/slider.h"

#include <vector>

#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

// A 400-unit slider in the middle of the 1920 × 1080 screen: its left edge at x 760, its right
// edge at x 1160.
class UiSlider : public UiFixture {
  protected:
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> told;

    UiSlider() {
        auto& s = Element("Slider", nullptr, {0, 0}, {400, 60});
        fill = Element("Fill", &s, {0, 0}, {0, 20}).GetComponent<RectTransform>();
        handle = Element("Handle", &s, {0, 0}, {50, 50}).GetComponent<RectTransform>();
        fill->gameObject().GetComponent<Image>()->raycastTarget = false;
        handle->gameObject().GetComponent<Image>()->raycastTarget = false;
        slider = &s.AddComponent<Slider>();
        slider->onValueChanged = [this](float v) { told.push_back(v); };
    }
};

TEST_F(UiSlider, APressOrADragSetsTheValueFromThePointerClampedToTheEnds) {
    MouseButton({860, 540}, true);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.25f);
    MouseButton({1500, 540}, true);  // dragged past the right end
    EXPECT_FLOAT_EQ(slider->value(), 1);
    MouseButton({1600, 540}, true);  // still past it: no change, nobody told
    MouseButton({100, 700}, true);
    MouseButton({100, 700}, false);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_EQ(told, (std::vector<float>{0.25f, 1, 0}));
}

TEST_F(UiSlider, AValueFromElsewhereShowsWithoutTellingTheListener) {
    slider->SetValueWithoutNotify(0.6f);
    EXPECT_FLOAT_EQ(handle->anchorMax.x, 0.6f);
    EXPECT_TRUE(told.empty());
    slider->SetValue(-3);
    EXPECT_EQ(told, (std::vector<float>{0}));
}

}  // namespace
}  // namespace rumbler::test
