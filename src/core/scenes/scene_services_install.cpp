// The scene-change manager exists from the first frame whatever scene a run starts in.
#include "core/scenes/scene_change_manager.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"

namespace rumbler {
namespace {

const bool kInstalled = [] {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        GameObject& object = engine.world.CreateObject("SceneChangeManager");
        DontDestroyOnLoad(object);
        object.AddComponent<SceneChangeManager>();
    });
    return true;
}();

}  // namespace
}  // namespace rumbler
