#include "garage/matter/drag_key.h"

#include "core/motion/unit_manager.h"
#include "core/state/game_manager.h"
#include "garage/house/house_plane.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"

namespace rumbler {

void DragKey::Start() {
    // At the end of the first frame, once the garage has drawn this visit's machine.
    UnitManager::Main().Wait([me = Ref<GameObject>(&gameObject())] {
        if (GameObject* key = me.get()) HousePlane::OpenChild(*key, GameManager::Main().randomMachine);
    });
}

void RegisterDragKey() {
    RegisterComponent<DragKey>("DragKey");
}

}  // namespace rumbler
