/*
 * Reads a scene file, builds its objects step by step under an inactive holder and then moves them
 * out into the active scene. PrepareScene can read the file and the played level beforehand; the
 * constructor checks the file's shape and hands its objects to the TreeBuilder; Step builds them
 * and then resolves references until built_ is set. Stepping has to be finished before Activate,
 * which releases whatever the holder contains at that moment.
 */
#include "platform/scene/scene_build.h"

#include <algorithm>

namespace rumbler {

std::shared_ptr<const ContentFile> RequireSceneFile(ContentLibrary& library, const std::string& name) {
    auto file = library.Scene(name);
    if (!file)
        throw ContentError("no scene named \"" + name + "\" (looked for " + library.assetsDir().filename().string() +
                           "/scenes/" + name + ".json)");
    return file;
}

PreparedScene PrepareScene(ContentLibrary& library, const std::string& name,
                           const std::optional<PlayedLevel>& playing) {
    PreparedScene out{RequireSceneFile(library, name), std::nullopt};
    // A file of the wrong shape is not reported here: it comes back without a level, and Begin
    // reports it when the scene is built.
    auto objects = out.file->json.is_object() ? out.file->json.find("objects") : out.file->json.end();
    if (!playing || objects == out.file->json.end()) return out;
    const std::optional<std::string> levelFile = TreeBuilder::LevelSlotFile(*objects, playing->path);
    if (!levelFile) return out;
    try {
        ErrorSink errors;
        out.level.emplace(*levelFile, PrepareLevel(library, *levelFile, errors));
    } catch (const ContentError& e) {
        // Puts the scene file and the played level's label in front, so the message tells which
        // slot led to the broken level file.
        throw ContentError(out.file->displayName + ": " + playing->label + ": " + e.what());
    }
    return out;
}

SceneBuild::SceneBuild(World& world, ContentLibrary& library, std::shared_ptr<const ContentFile> file,
                       ErrorSink& errors, std::optional<std::pair<std::string, LoadedLevel>> level)
    : world_(world), file_(std::move(file)), builder_(world, library, errors) {
    if (level) builder_.ProvideLevel(level->first, std::move(level->second));
    GameObject& holder = world.CreateObject("(loading " + file_->displayName + ")");
    holder.SetActive(false);
    world.MarkPersistent(holder);
    holder_ = Ref<GameObject>(&holder);
    try {
        Begin(library, errors);
    } catch (...) {
        world.Destroy(holder);  // the destructor does not run for a constructor that throws
        throw;
    }
}

void SceneBuild::Begin(ContentLibrary& library, ErrorSink& errors) {
    GameObject& holder = *holder_;
    const nlohmann::json& json = file_->json;
    auto fail = [&](const std::string& detail) { errors.Report(file_->displayName + ": " + detail); };
    std::shared_ptr<const LayerTable> layers = library.Layers();
    // These collisions stand when the file has no settings or they cannot be read; otherwise
    // ReadSceneSettings supplies the whole struct.
    settings_.collisions = layers->collisions;
    if (!json.is_object()) {
        fail("a scene file is written as {\"settings\": {…}, \"objects\": […]}");
    } else {
        for (auto& [key, value] : json.items())
            if (key != "settings" && key != "objects" && key != "note" && key != "//")
                fail("unknown key \"" + key + "\" (a scene file takes settings, objects, note)");
        if (auto it = json.find("settings"); it != json.end()) {
            try {
                settings_ = ReadSceneSettings(*it, *layers);
            } catch (const FieldError& e) {
                fail(std::string("settings: ") + e.what());
            }
        }
        auto objects = json.find("objects");
        if (objects == json.end()) {
            fail("a scene file needs \"objects\": […]");
        } else {
            // At least 1, because progress() divides by it even for an empty object list.
            expected_ = std::max<size_t>(1, TreeBuilder::EstimateObjects(*objects, library));
            builder_.AddRoots(file_, *objects, holder);
        }
    }
}

SceneBuild::~SceneBuild() {
    if (GameObject* holder = holder_.get()) world_.Destroy(*holder);
}

void SceneBuild::Step() {
    if (built_) return;
    if (!builder_.done()) {
        builder_.Step();
        return;
    }
    // A long scene has thousands of references: they are resolved a share a step.
    constexpr size_t kReferencesPerStep = 64;
    built_ = builder_.ResolveReferences(kReferencesPerStep);
}

void SceneBuild::RunAll() {
    while (!built_) Step();
}

// The expected count is an estimate and can be passed: 120 objects built of 100 expected still
// shows 0.99.
float SceneBuild::progress() const {
    if (built_) return 1;
    // Held below 1 until the references are resolved.
    return std::min(0.99f, static_cast<float>(builder_.objectsBuilt()) / static_cast<float>(expected_));
}

void SceneBuild::Activate() {
    GameObject* holder = holder_.get();
    if (!holder) return;
    // Applied before the first root is switched on, so code that runs on activation already meets
    // this scene's settings.
    SceneSettingsHooks::Apply(settings_);
    // Every top-level object is moved while inactive, then activated in file order.
    std::vector<std::pair<GameObject*, bool>> roots;
    // Walks a copy of the child list, since SetParent takes each child out of the holder's own
    // list. The active state is noted before SetActive(false) overwrites it.
    for (auto& child : std::vector(holder->transform().children())) {
        roots.emplace_back(child.get(), child->activeSelf());
        child->SetActive(false);
        child->SetParent(nullptr, false);
    }
    for (auto& [root, active] : roots) root->SetActive(active);
    world_.Destroy(*holder);
    // With the reference cleared, a second Activate returns at once and the destructor has nothing
    // left to remove.
    holder_.reset();
}

}  // namespace rumbler
