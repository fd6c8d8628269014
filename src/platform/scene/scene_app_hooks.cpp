// Plugs scene files into the application: the scene builder, --check-assets, and what a content
// error does in a run (headless: the message on stderr and exit status 2; in a window: a scene
// that shows the message, or the same exit when no text component exists).
#include <cstdio>
#include <iostream>

#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/assets/asset_paths.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/scene/asset_check.h"
#include "platform/scene/content_error.h"
#include "platform/scene/scene_files.h"

namespace rumbler {

namespace {

constexpr int kBadContent = 2;
const char* const kErrorScene = "(content error)";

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
    AddRegistered(panel, "RectTransform", {{"anchorMin", {0.05, 0.05}}, {"anchorMax", {0.95, 0.95}}, {"sizeDelta", {0, 0}}});
    return AddRegistered(panel, "Text", {{"text", ErrorText()}, {"fontSize", 32}, {"color", "#ffffff"}});
}

void QuitWithContentError() {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit(kBadContent);
}

void ReportContentErrorInRun(const ContentError& error) {
    std::fprintf(stderr, "rumbler: %s\n", error.what());
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    if (engine.options.headless || ErrorText() == error.what()) {
        QuitWithContentError();
        return;
    }
    ErrorText() = error.what();
    engine.world.RequestScene(kErrorScene);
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
    hooks.checkAssets = [](const Options&) { return RunAssetCheck(SourceAssetsDir(), std::cout, std::cerr); };
    hooks.validateScene = [](const std::string& name) {
        std::vector<std::string> errors = CheckSceneFile(SourceAssetsDir(), name, false);
        return errors.empty() ? std::string() : errors.front();
    };
    // Only a running application reports content errors this way; tests keep the throwing default.
    hooks.installServices.push_back([](Engine&) { SetContentErrorHandler(ReportContentErrorInRun); });
}

}  // namespace rumbler
