/*
 * Gives the HUD short calls for finding parts by path and for reaching events, audio, analytics,
 * ads and scenes. A failed lookup is logged here, so callers need only test for null. The ad calls
 * take the next step as a callback.
 */
#include "level/hud/hud_lookup.h"

#include "core/ads/ad_show_manager.h"
#include "core/audio/audio_manager.h"
#include "core/events/event_system_manager.h"
#include "core/scenes/scene_flow.h"
#include "shared/ui/canvas_button.h"

namespace rumbler::hud {

GameObject* FindPart(const GameObject* root, const std::string& path) {
    GameObject* part = root ? root->Find(path) : nullptr;
    if (!part) Log::Error("HUD: missing \"" + path + "\"" + (root ? " under \"" + root->Path() + "\"" : ""));
    return part;
}

// Replaces the action the button had before; if the button is missing, the action is dropped.
void OnClick(const GameObject* root, const std::string& path, std::function<void()> action) {
    if (auto* button = FindControl<CanvasButton>(root, path)) button->onClick = std::move(action);
}

void Send(const std::string& eventName) {
    EventSystemManager::Main().Send(eventName);
}

void PlayOnce(const std::string& sound) {
    AudioManager::Main().AddPlay(sound, 0.0);
}

void LogAnalytics(const std::string& name) {
    if (AdShowManager* ads = AdShowManager::instance)
        ads->LogAnalyticsEvent(name);
    else
        Log::Info("[analytics] " + name);
}

void InterstitialThen(std::function<void()> closed) {
    // The qualifier is needed: an unqualified call would find this function itself and recurse
    // without end.
    rumbler::InterstitialThen(std::move(closed));
}

void RewardedThen(std::function<void()> earned) {
    if (AdShowManager* ads = AdShowManager::instance)
        ads->ShowRewardVideo(std::move(earned));
    else
        earned();
}

void LoadScene(const std::string& scene) {
    LoadGameScene(scene);
}

}  // namespace rumbler::hud
