#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"

namespace rumbler {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// How many screen pixels one canvas unit covers, on the same object as its Canvas. The default
// lays the interface out for the 1920 × 1080 reference: a screen narrower than the reference
// aspect is matched by its width, one at least as wide by its height.
class CanvasScaler : public Component {
  public:
    UiScaleMode uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};  // canvas units
    // Picks width or height by the screen's aspect as above; when false, matchWidthOrHeight decides.
    bool matchByAspect = true;
    // 0 = match width, 1 = match height; values between blend the two factors logarithmically.
    float matchWidthOrHeight = 0;
    // Pixels per canvas unit under ConstantPixelSize.
    float scaleFactor = 1;

    // Pixels per canvas unit on a screen of `screen` pixels; 1 for an empty screen or reference.
    float ScaleFactorFor(Vec2 screen) const;
};

}  // namespace rumbler
