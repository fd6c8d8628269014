/*
 * Enters a scene by name: a background load that the SceneLoader can activate is used first,
 * otherwise the file is read, built and activated within this one call.
 */
#include "platform/scene/scene_files.h"

#include "platform/app/engine.h"
#include "platform/scene/scene_build.h"
#include "platform/scene/scene_loader.h"

namespace rumbler {

void BuildSceneFromFile(World& world, const std::string& name, ContentLibrary& library) {
    if (Engine::HasCurrent())
        if (auto* loader = Engine::Current().FindSystem<SceneLoader>(); loader && loader->ActivateFinished(world, name))
            return;
    ErrorSink errors;
    SceneBuild build(world, library, RequireSceneFile(library, name), errors);
    build.RunAll();
    build.Activate();
}

}  // namespace rumbler
