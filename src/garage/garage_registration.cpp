#include "platform/objects/layer_registration.h"

namespace rumbler {

// The garage hub and the map.
void RegisterGarageLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterDragKey);
    RUMBLER_REGISTER(RegisterDragMatter);
    RUMBLER_REGISTER(RegisterDragMatterPlane);
    RUMBLER_REGISTER(RegisterDrawCarPlane);
    RUMBLER_REGISTER(RegisterHouseBlueDragonAnim);
    RUMBLER_REGISTER(RegisterHouseDragonAnim);
    RUMBLER_REGISTER(RegisterHousePlane);
    RUMBLER_REGISTER(RegisterLevelBtn);
    RUMBLER_REGISTER(RegisterMapPlane);
    RUMBLER_REGISTER(RegisterMenuController);
    RUMBLER_REGISTER(RegisterMenuKeys);
    RUMBLER_REGISTER(RegisterPaintingGraffiti);
    RUMBLER_REGISTER(RegisterSaveGraffiti);
    RUMBLER_REGISTER(RegisterSelectPlane);
    RUMBLER_REGISTER(RegisterSelectTips);
    RUMBLER_REGISTER(RegisterSelectTools);
    RUMBLER_REGISTER(RegisterSetMovePosMax);
    RUMBLER_REGISTER(RegisterShowCarInsidePlane);
    RUMBLER_REGISTER(RegisterShowDeviceAnim);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterGarageStateDump);
    RUMBLER_REGISTER(RegisterShowcaseStateDump);
}

}  // namespace rumbler
