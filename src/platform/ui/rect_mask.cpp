#include "platform/ui/rect_mask.h"

#include "platform/objects/component_registry.h"

namespace rumbler {

namespace {
const ComponentRegistration<RectMask> kRectMask{"RectMask"};
const ComponentRegistration<Mask> kMask{"Mask", {Field("showMaskGraphic", &Mask::showMaskGraphic)}};
}  // namespace

}  // namespace rumbler
