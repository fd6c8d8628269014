#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/objects/ref.h"
#include "platform/scene/level_slots.h"
#include "platform/scene/scene_settings.h"
#include "platform/scene/tree_builder.h"

namespace rumbler {

// One scene file built into the world under an inactive, persistent holder, so that the scene on
// screen stays untouched (and survives its own unload) until this one activates.
// A scene file:  { "settings": {…}, "objects": [ top-level objects ] }
class SceneBuild {
  public:
    // `level`, when given, is the level its slot holds, read already (see PreparedScene).
    SceneBuild(World& world, ContentLibrary& library, std::shared_ptr<const ContentFile> file, ErrorSink& errors,
               std::optional<std::pair<std::string, LoadedLevel>> level = std::nullopt);
    ~SceneBuild();  // removes whatever was built and not activated
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    // Builds one object (or override block); once all are built, resolves a share of the
    // references.
    void Step();
    void RunAll();
    bool built() const { return built_; }
    std::vector<std::shared_ptr<const LoadedLevel>> TakeBuiltLevels() { return builder_.TakeBuiltLevels(); }
    float progress() const;  // 0..1 of the objects built
    // Applies the settings, then moves the objects into the active scene; they awake now, and a
    // top-level object's Awake can already find every other one.
    void Activate();

  private:
    World& world_;
    std::shared_ptr<const ContentFile> file_;
    Ref<GameObject> holder_;
    TreeBuilder builder_;
    SceneSettings settings_;
    size_t expected_ = 1;
    bool built_ = false;

    void Begin(ContentLibrary& library, ErrorSink& errors);
};

// The scene file of `name`; throws ContentError when there is none (or it is malformed).
std::shared_ptr<const ContentFile> RequireSceneFile(ContentLibrary& library, const std::string& name);

// A scene file with the level it will build, both read and expanded away from the main thread
// (a long level takes longer to read than a frame lasts).
struct PreparedScene {
    std::shared_ptr<const ContentFile> file;
    std::optional<std::pair<std::string, LoadedLevel>> level;
};
// `playing` is the level being played, asked for on the main thread. Throws ContentError.
PreparedScene PrepareScene(ContentLibrary& library, const std::string& name, const std::optional<PlayedLevel>& playing);

}  // namespace rumbler
