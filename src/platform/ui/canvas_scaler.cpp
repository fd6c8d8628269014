/*
 * Derives pixels per canvas unit from the screen and the reference size, by width, by height or by
 * a blend of both.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/component_registry.h"

namespace rumbler {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    // Returned unchecked; Canvas::ScaleFactor replaces values that are not positive.
    if (uiScaleMode == UiScaleMode::ConstantPixelSize) return scaleFactor;
    Vec2 ref = referenceResolution;
    if (screen.x <= 0 || screen.y <= 0 || ref.x <= 0 || ref.y <= 0) return 1;
    float byWidth = screen.x / ref.x, byHeight = screen.y / ref.y;
    // Matching by aspect picks the smaller factor, so the whole reference fits: against 1920 ×
    // 1080, a 2560 × 1080 screen has factors 1.33 and 1 and takes the height's 1.
    float weight =
        matchByAspect ? (screen.x / screen.y < ref.x / ref.y ? 0.f : 1.f) : std::clamp(matchWidthOrHeight, 0.f, 1.f);
    if (weight <= 0) return byWidth;
    if (weight >= 1) return byHeight;
    // Blending logarithms treats doubling and halving alike: factors 2 and 0.5 at weight 0.5 give
    // 1, where a plain average gives 1.25.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), weight));
}

void RegisterCanvasScaler() {
    RegisterComponent<CanvasScaler>("CanvasScaler", {Field("uiScaleMode", &CanvasScaler::uiScaleMode),
                                                     Field("referenceResolution", &CanvasScaler::referenceResolution),
                                                     Field("matchByAspect", &CanvasScaler::matchByAspect),
                                                     Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight),
                                                     Field("scaleFactor", &CanvasScaler::scaleFactor)});
}

}  // namespace rumbler
