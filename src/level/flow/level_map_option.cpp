// --level-map N --screenshot FILE: the whole layout of content level N as one wide picture.
#include <cstdio>

#include "level/flow/level_files.h"
#include "platform/app/app_hooks.h"
#include "platform/scene/content_error.h"
#include "platform/scene/level_map.h"

namespace rumbler {

namespace {

constexpr const char* kMapScene = "(level map)";

// Carries the layout path from PrepareLevelMap to the scene builder below, whose own string
// argument is not used.
std::string& MapPath() {
    static std::string path;
    return path;
}

// Returns an empty text on success or when the option is absent, otherwise the error message. The
// checks come before the first change, so a failed call leaves the options untouched.
std::string PrepareLevelMap(Options& o) {
    if (!o.levelMap) return {};
    std::optional<std::string> path = LevelFileOf(*o.levelMap);
    if (!path) return "--level-map: there is no content level " + std::to_string(*o.levelMap) + " (1 to 45)";
    if (o.screenshots.empty()) return "--level-map needs --screenshot FILE for the picture";
    LevelMapPlan plan;
    try {
        // Planned this early because the plan's size becomes the window size.
        plan = PlanLevelMap(ContentLibrary::Shared(), *path);
    } catch (const ContentError& e) {
        return "content level " + std::to_string(*o.levelMap) + ": " + e.what();
    }
    MapPath() = *path;
    o.headless = true;
    o.scene = kMapScene;
    o.windowWidth = plan.width;
    o.windowHeight = plan.height;
    o.windowSizeGiven = true;
    o.frames = 1;
    // Only one frame runs, so each requested picture is moved to time 0 to fall within it.
    for (auto& shot : o.screenshots) shot.time = 0;
    return {};
}

}  // namespace

void RegisterLevelMapOption() {
    AppHooks& hooks = AppHooks::Get();
    hooks.adjustOptions.push_back(PrepareLevelMap);
    hooks.codeScenes[kMapScene] = [](World& world, const std::string&) {
        try {
            BuildLevelMapScene(world, ContentLibrary::Shared(), MapPath());
        } catch (const ContentError& e) {
            HandleContentError(e);
        }
    };
}

}  // namespace rumbler
