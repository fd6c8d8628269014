// The scene-change manager exists from the first frame whatever scene a run starts in.
#include "core/scenes/scene_change_manager.h"
#include "core/services/persistent_service.h"

namespace rumbler {

void RegisterSceneServices() {
    InstallAtStart<SceneChangeManager>("SceneChangeManager");
}

}  // namespace rumbler
