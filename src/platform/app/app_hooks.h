#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/app/display.h"
#include "platform/app/options.h"
#include "platform/objects/world.h"

namespace rumbler {

class Engine;

// Seams through which subsystems and the game plug into the application without the
// application knowing them. Each is set once, by its layer's registration (see README).
struct AppHooks {
    static AppHooks& Get();

    // Makes the window or the offscreen surface (rendering). Without it, a blank display.
    std::function<std::unique_ptr<Display>(Engine&, const Options&)> makeDisplay;
    // Checks that the first scene can be built before anything touches the data folder;
    // answers the error text, or "" when it builds.
    std::function<std::string(const std::string& sceneName)> validateScene;
    // Loads every scene and template and reports every error; returns the exit status.
    std::function<int(const Options&)> checkAssets;
    // Builds a scene by name (scene files). Without it, scenes are empty.
    SceneBuilder sceneBuilder;
    // Scenes made in code (engine test and demo scenes), tried before sceneBuilder.
    std::map<std::string, SceneBuilder> codeScenes;
    // Run when the renderer gets its drawing device (the UI canvas's art lookup).
    std::vector<std::function<void(Engine&)>> onRenderDevice;
    // Creates the game's process-wide services once the engine is up (event bus, game state…).
    std::vector<std::function<void(Engine&)>> installServices;
    // Check the request against the game's state once the services are up (--node names an open
    // map node); each answers an error text, or "" when the run may go on. An error ends the run
    // with the bad-input exit status before the first scene is built.
    std::vector<std::function<std::string(Engine&)>> validateRun;
    // Turn one request into the options that serve it (--level-map sets the picture's size and
    // scene); each answers an error text, or "" when the options are fine.
    std::vector<std::function<std::string(Options&)>> adjustOptions;
    // Scenes the game's code loads by name: true where the game asks first and skips a scene that
    // is not there yet, false where it needs it. --check-assets reports a needed one that is missing.
    std::map<std::string, bool> scenesLoadedByCode;
    // The scene a run starts in when --scene is not given.
    std::string firstScene = "title";
};

}  // namespace rumbler
