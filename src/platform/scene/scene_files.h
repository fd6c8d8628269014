#pragma once
#include <string>

#include "platform/objects/world.h"
#include "platform/scene/content_library.h"

namespace rumbler {

// The scene builder for scene files: adopts a finished background load of `name` (SceneLoader),
// or else builds assets/scenes/<name>.json at once. Throws ContentError for a missing or broken
// file; the world is left without the new scene's objects then.
//   world.SetSceneBuilder([](World& w, const std::string& n) { BuildSceneFromFile(w, n); });
void BuildSceneFromFile(World& world, const std::string& name, ContentLibrary& library = ContentLibrary::Shared());

}  // namespace rumbler
