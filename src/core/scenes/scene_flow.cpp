// The game's scene changes for real: where GameManager sends a won level, through the loading
// screen and the interstitial, and which scenes exist to be entered.
#include "core/scenes/scene_flow.h"

#include "core/ads/ad_show_manager.h"
#include "core/scenes/scene_change_manager.h"
#include "core/state/game_manager.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/scene/content_library.h"

namespace rumbler {

void LoadGameScene(const std::string& scene) {
    // Reads the pointer itself, because Main() would dereference null when there is no manager.
    if (SceneChangeManager* changer = SceneChangeManager::main)
        changer->LoadScene(scene);
    else
        Log::Error("no scene-change manager to load \"" + scene + "\"");
}

// With no ad manager the callback runs inside this call, so the trip to the garage after a win
// still happens.
void InterstitialThen(std::function<void()> closed) {
    if (AdShowManager* ads = AdShowManager::instance)
        ads->ShowInterstitial(std::move(closed), 0);
    else
        closed();
}

// GameManager asks this before it sends a won level to the showcase; on false it goes on to the
// garage.
bool SceneAvailable(const std::string& scene) {
    return AppHooks::Get().codeScenes.contains(scene) || ContentLibrary::Shared().HasScene(scene);
}

void RegisterSceneFlow() {
    AppHooks::Get().scenesLoadedByCode.insert(
        {{"House", false}, {"DriveCar", false}, {"ShowDeviceAnim", true}, {"TeachDriveCar", true}});
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.world.AddSceneLoadedListener([](const std::string& scene) {
            // Reported once the scene has loaded, not when it is requested, so a showcase that
            // fails to load is not marked as played. GameManager ignores the call when no showcase
            // is due.
            if (scene == "ShowDeviceAnim") GameManager::Main().ShowcaseEntered();
        });
        GameManager& game = GameManager::Main();
        game.loadScene = LoadGameScene;
        game.showInterstitial = InterstitialThen;
        game.hasScene = SceneAvailable;
    });
}

}  // namespace rumbler
