#pragma once
#include <string>

#include "platform/math/vec.h"
#include "platform/objects/world.h"
#include "platform/scene/content_library.h"

namespace rumbler {

// A picture of a whole level at a glance (--level-map): the layout built still, seen by one
// camera that frames it from end to end, its zones drawn as tinted boxes and its start marked.
struct LevelMapPlan {
    Vec2 min, max;              // world units the picture covers
    int width = 0, height = 0;  // pixels
};

// Frames the level file `path` ("forest/1"); throws ContentError for a missing or broken file.
LevelMapPlan PlanLevelMap(ContentLibrary& library, const std::string& path);
// Builds the picture's scene into `world`: the level active, the zones and start marked, the camera.
void BuildLevelMapScene(World& world, ContentLibrary& library, const std::string& path);

}  // namespace rumbler
