/*
 * Registers the two clipping components; only Mask adds a field, showMaskGraphic.
 */
#include "platform/ui/rect_mask.h"

#include "platform/objects/component_registry.h"

namespace rumbler {

void RegisterRectMask() {
    RegisterComponent<RectMask>("RectMask");
}

void RegisterMask() {
    RegisterComponent<Mask>("Mask", {Field("showMaskGraphic", &Mask::showMaskGraphic)});
}

}  // namespace rumbler
