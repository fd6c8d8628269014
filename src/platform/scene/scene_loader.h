#pragma once
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/app/engine_system.h"
#include "platform/scene/content_library.h"
#include "platform/scene/scene_build.h"

namespace rumbler {

// Loads scene files in the background while the current scene keeps running: the file is parsed
// on a worker thread, then objects are built at the start of each frame within a time budget,
// under an inactive holder. When everything is built the loader requests the scene switch; at
// the end of that frame the old scene goes, the new objects awake, Start runs before their first
// Update and the scene-loaded listeners run once.
//   auto& loader = Engine::Current().System<SceneLoader>();
//   loader.LoadSceneAsync("DriveCar");   … loader.progress() rises to 1, then isDone().
class SceneLoader : public EngineSystem {
  public:
    struct Budget {
        double secondsPerFrame = 0.004;  // building time per frame, wall clock
        // When > 0, build this many steps per frame instead of watching the clock, and wait for the
        // parse: the same scene then loads in the same number of frames on every run (headless).
        int stepsPerFrame = 0;
    };
    Budget budget;
    // While false, a finished load waits (progress 1, isDone) and the old scene stays.
    bool allowActivation = true;

    SceneLoader();
    ~SceneLoader() override;

    // Starts loading `name` (a code scene switches at the end of the frame without loading);
    // replaces a load in flight. Errors go to HandleContentError; the current scene stays and
    // failedScene() names the scene that could not be loaded until the next load starts.
    void LoadSceneAsync(const std::string& name, ContentLibrary& library = ContentLibrary::Shared());
    void Cancel();
    bool loading() const { return !name_.empty(); }
    const std::string& loadingScene() const { return name_; }
    const std::string& failedScene() const { return failed_; }
    float progress() const;  // 0 while parsing, then the share of objects built; 1 when ready
    bool isDone() const;     // built and waiting for (or past) activation

    // Used by the scene builder at the scene switch: activates a finished load of `name` into the
    // world; false when there is none.
    bool ActivateFinished(World& world, const std::string& name);

    void BeginFrame() override;

  private:
    std::string name_;
    std::string failed_;
    ContentLibrary* library_ = nullptr;
    std::future<PreparedScene> parse_;
    std::thread parser_;
    ErrorSink errors_;
    std::unique_ptr<SceneBuild> build_;
    std::future<void> release_;  // frees the last load's level trees
    bool switchRequested_ = false;

    bool ReceiveParsedFile(World& world);
    void Fail(const ContentError& error);
};

}  // namespace rumbler
