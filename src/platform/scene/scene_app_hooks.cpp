// Plugs scene files into the application: the scene builder, --check-assets, and what a content
// error does in a run (headless: the message on stderr and exit status 2; in a window: the message
// over the scene that runs on, or a scene that shows it when the scene being entered is broken,
// or the same exit when no text component exists).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>

#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/assets/asset_paths.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/scene/asset_check.h"
#include "platform/scene/content_error.h"
#include "platform/scene/content_error_note.h"
#include "platform/scene/content_library.h"
#include "platform/scene/scene_files.h"

namespace rumbler {

namespace {

constexpr int kBadContent = 2;
const char* const kErrorScene = "(content error)";
const char* const kErrorNote = "(content error note)";
constexpr double kErrorNoteSeconds = 12;  // seconds of frame time the note over a running scene stays

std::string& ErrorText() {
    static std::string text;
    return text;
}

// Sets the fields the type has; the error screen must not fail for want of one of them.
void SetKnownFields(Component& c, const nlohmann::json& fields) {
    const ComponentType* type = ComponentRegistry::Find(c.typeName());
    FieldContext plain;
    for (auto& [key, value] : fields.items())
        if (type && type->FindField(key)) ComponentRegistry::SetField(c, key, value, plain);
}

bool AddRegistered(GameObject& o, const char* type, const nlohmann::json& fields) {
    auto c = ComponentRegistry::Create(type);
    if (!c) return false;
    SetKnownFields(*c, fields);
    o.AddComponent(c);
    return true;
}

bool BuildErrorScene(World& world) {
    if (!ComponentRegistry::Find("Canvas") || !ComponentRegistry::Find("Text")) return false;
    GameObject& canvas = world.CreateObject("Canvas");
    AddRegistered(canvas, "Canvas", nlohmann::json::object());
    GameObject& panel = world.CreateObject("ContentError", &canvas);
    AddRegistered(panel, "RectTransform",
                  {{"anchorMin", {0.05, 0.05}}, {"anchorMax", {0.95, 0.95}}, {"sizeDelta", {0, 0}}});
    return AddRegistered(panel, "Text", {{"text", ErrorText()}, {"fontSize", 32}, {"color", "#ffffff"}});
}

void RemoveAfterFrameTime(GameObject& object, double until) {
    Engine::Current().routines.EndOfFrame(
        [&object, until] {
            if (Engine::Current().time.unscaledTime >= until)
                object.world().Destroy(object);
            else
                RemoveAfterFrameTime(object, until);
        },
        &object);
}

}  // namespace

bool ShowContentErrorNote(World& world, const std::string& message) {
    if (!ComponentRegistry::Find("Canvas") || !ComponentRegistry::Find("Text") || !ComponentRegistry::Find("Image"))
        return false;
    if (GameObject* old = world.Find(kErrorNote)) world.Destroy(*old);
    GameObject& canvas = world.CreateObject(kErrorNote);
    AddRegistered(canvas, "Canvas", {{"sortingOrder", 30000}});
    GameObject& back = world.CreateObject("背景", &canvas);
    AddRegistered(back, "RectTransform",
                  {{"anchorMin", {0.12, 0.74}}, {"anchorMax", {0.88, 0.98}}, {"sizeDelta", {0, 0}}});
    AddRegistered(back, "Image", {{"color", "#202020d8"}, {"raycastTarget", false}});
    GameObject& text = world.CreateObject("Text", &back);
    AddRegistered(text, "RectTransform",
                  {{"anchorMin", {0.03, 0.06}}, {"anchorMax", {0.97, 0.94}}, {"sizeDelta", {0, 0}}});
    AddRegistered(text, "Text", {{"text", message}, {"fontSize", 28}, {"color", "#ffffff"}, {"raycastTarget", false}});
    if (Engine::HasCurrent()) RemoveAfterFrameTime(canvas, Engine::Current().time.unscaledTime + kErrorNoteSeconds);
    return true;
}

namespace {

void QuitWithContentError() {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit(kBadContent);
}

void ReportContentErrorInRun(const ContentError& error, ContentErrorSite site) {
    std::fprintf(stderr, "rumbler: %s\n", error.what());
    Log::Error(error.what());
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    if (engine.options.headless) {
        QuitWithContentError();
        return;
    }
    // The scene that runs on stays playable, with the message over it for a while.
    if (site == ContentErrorSite::RunningScene && ShowContentErrorNote(engine.world, error.what())) return;
    if (ErrorText() == error.what()) {
        QuitWithContentError();
        return;
    }
    ErrorText() = error.what();
    engine.world.RequestScene(kErrorScene);
}

// Every scene the code loads by name, and the first scene, is a code scene or a scene file.
int CheckScenesLoadedByCode(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err) {
    const AppHooks& hooks = AppHooks::Get();
    std::map<std::string, bool> names = hooks.scenesLoadedByCode;
    names.try_emplace(hooks.firstScene, false);
    int missing = 0;
    for (const auto& [name, optional] : names) {
        if (hooks.codeScenes.contains(name) || std::filesystem::exists(assetsDir / "scenes" / (name + ".json")))
            continue;
        if (optional) {
            out << "scene \"" << name << "\" is not there yet: the game skips it\n";
        } else {
            err << "the game loads scene \"" << name << "\", but assets/scenes/" << name << ".json is missing\n";
            ++missing;
        }
    }
    return missing == 0 ? 0 : 1;
}

void BuildSceneInRun(World& world, const std::string& name) {
    if (name == kErrorScene) {
        if (!BuildErrorScene(world)) QuitWithContentError();
        return;
    }
    try {
        BuildSceneFromFile(world, name);
    } catch (const ContentError& e) {
        HandleContentError(e);
    }
}

}  // namespace

void RegisterSceneAppHooks() {
    AppHooks& hooks = AppHooks::Get();
    hooks.sceneBuilder = BuildSceneInRun;
    hooks.checkAssets = [](const Options&) {
        const int files = RunAssetCheck(SourceAssetsDir(), std::cout, std::cerr);
        return std::max(files, CheckScenesLoadedByCode(SourceAssetsDir(), std::cout, std::cerr));
    };
    hooks.validateScene = [](const std::string& name) {
        std::vector<std::string> errors = CheckSceneFile(ContentLibrary::Shared(), name, false);
        return errors.empty() ? std::string() : errors.front();
    };
    // Only a running application reports content errors this way; tests keep the throwing default.
    hooks.installServices.push_back([](Engine&) { SetContentErrorHandler(ReportContentErrorInRun); });
}

}  // namespace rumbler
