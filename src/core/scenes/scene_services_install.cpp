// The scene-change manager exists from the first frame whatever scene a run starts in.
#include "core/scenes/scene_change_manager.h"
#include "core/services/persistent_service.h"

namespace rumbler {
namespace {
const bool kInstalled = InstallAtStart<SceneChangeManager>("SceneChangeManager");
}  // namespace
}  // namespace rumbler
