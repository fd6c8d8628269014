/*
 * Runs a scene change as a chain of callbacks, each arming the next. LoadScene blocks input and
 * starts the fade-in, full alpha starts the background load, and WatchLoad refreshes the cells at
 * the end of each frame. The scene-loaded event then unblocks input, fades the screen out and runs
 * the caller's action; a failed load ends in LoadFailed instead. isloading spans the whole chain,
 * so a second request is turned away meanwhile.
 */
#include "core/scenes/scene_change_manager.h"

#include "core/events/core_events.h"
#include "core/events/event_system_manager.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/canvas_group.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kLoadingScreen = "Loading";
constexpr const char* kInputBlocker = "stopSelectAll";
constexpr const char* kLoadingProgress = "Loading/Progress/Show";
}  // namespace

namespace {
constexpr double kFadeStepWait = 0.01;  // seconds of game time between fade steps
constexpr float kFadeStep = 0.04f;      // alpha per step: 25 steps per fade
constexpr float kCellShare = 0.06f;     // progress each further cell stands for
}  // namespace

SceneChangeManager* SceneChangeManager::main = nullptr;

void SceneChangeManager::Awake() {
    main = this;
    GameObject& self = gameObject();
    // Must come before the lookups below, which find the objects it builds.
    if (!self.Find(kLoadingScreen)) BuildDefaultLoadingScreen(self);
    canvasGroup = self.ComponentAt<CanvasGroup>("Loading");
    stopSelectAll = self.Find(kInputBlocker);
    show = self.Find(kLoadingProgress);
    if (canvasGroup) canvasGroup->alpha = 0;
    if (stopSelectAll) stopSelectAll->SetActive(false);
    // The listener holds a Ref, not this, so a scene loaded after the manager is destroyed does
    // nothing here.
    Ref<SceneChangeManager> me(this);
    self.world().AddSceneLoadedListener([me](const std::string&) {
        if (SceneChangeManager* m = me.get()) m->OnSceneLoaded();
    });
}

void SceneChangeManager::OnDestroy() {
    // A newer manager may have taken the slot, and destroying the older one must not clear it.
    if (main == this) main = nullptr;
}

void SceneChangeManager::LoadScene(const std::string& sceneName, std::function<void()> action) {
    LoadAction = std::move(action);
    LoadScene(sceneName);
}

void SceneChangeManager::LoadScene(const std::string& sceneName) {
    // Sent before the isloading test, so even a request that is turned away resumes the game.
    EventSystemManager::Main().Send(core_events::kResume);
    if (isloading) return;
    ShowProgress(0);
    if (stopSelectAll) stopSelectAll->SetActive(true);
    FadeIn(sceneName);
    isloading = true;
}

void SceneChangeManager::FadeIn(std::string sceneName) {
    Engine::Current().routines.Wait(
        kFadeStepWait,
        [this, sceneName] {
            // With no group to fade, the load starts after a single wait.
            if (!canvasGroup) {
                StartBackgroundLoad(sceneName);
                return;
            }
            canvasGroup->alpha += kFadeStep;
            if (canvasGroup->alpha >= 1)
                StartBackgroundLoad(sceneName);
            else
                FadeIn(sceneName);
        },
        &gameObject());
}

void SceneChangeManager::StartBackgroundLoad(const std::string& sceneName) {
    Engine::Current().System<SceneLoader>().LoadSceneAsync(sceneName);
    WatchLoad();
}

void SceneChangeManager::WatchLoad() {
    Engine::Current().routines.EndOfFrame(
        [this] {
            SceneLoader& loader = Engine::Current().System<SceneLoader>();
            // Checked first, so a failed load stops the polling and the screen does not stay up.
            if (!loader.failedScene().empty()) {
                LoadFailed();
                return;
            }
            ShowProgress(loader.progress());
            if (loader.loading() && !loader.isDone()) WatchLoad();
        },
        &gameObject());
}

void SceneChangeManager::LoadFailed() {
    if (stopSelectAll) stopSelectAll->SetActive(false);
    isloading = false;
    // Dropped so that the action meant for the failed scene does not run after the next successful
    // load.
    LoadAction = [] {};
    FadeOut();
}

void SceneChangeManager::LoadSceneNum(const std::string& sceneName) {
    Engine::Current().System<SceneLoader>().LoadSceneAsync(sceneName);
}

void SceneChangeManager::ShowProgress(float progress) {
    if (!show) return;
    int k = 0;
    for (auto& cell : show->transform().children()) {
        // The first cell shows even at 0. At progress 0.5, 0.5 / 0.06 is about 8.3, so cells 0 to
        // 8 are lit.
        cell->SetActive(k == 0 || progress / kCellShare >= static_cast<float>(k));
        ++k;
    }
}

void SceneChangeManager::OnSceneLoaded() {
    EventSystemManager::Main().Send(core_events::kResume);
    if (stopSelectAll) stopSelectAll->SetActive(false);
    FadeOut();
    isloading = false;
    // Taken out, and the field reset, before the call: the action may start another LoadScene with
    // its own action, which a later reset would wipe. isloading is already false for the same
    // reason.
    auto action = std::move(LoadAction);
    LoadAction = [] {};
    // A caller may have passed an empty function, and calling one throws.
    if (action) action();
}

void SceneChangeManager::FadeOut() {
    Engine::Current().routines.Wait(
        kFadeStepWait,
        [this] {
            if (!canvasGroup) return;
            canvasGroup->alpha -= kFadeStep;
            if (canvasGroup->alpha > 0) FadeOut();
        },
        &gameObject());
}

void RegisterSceneChangeManager() {
    RegisterComponent<SceneChangeManager>(
        "SceneChangeManager", {}, {Optional(kLoadingScreen), Optional(kInputBlocker), Optional(kLoadingProgress)});
}

}  // namespace rumbler
