#pragma once
// Finding the HUD's controls and reaching the services it leaves the level through.
#include <functional>
#include <string>

#include "platform/log/log.h"
#include "platform/objects/game_object.h"

namespace rumbler::hud {

// The child at `path` under `root`, or nullptr with one error line naming the path.
GameObject* FindPart(const GameObject* root, const std::string& path);

// The component T on the child at `path`, or nullptr with one error line.
template <class T>
T* FindControl(const GameObject* root, const std::string& path) {
    GameObject* part = FindPart(root, path);
    if (!part) return nullptr;
    T* control = part->GetComponent<T>();
    if (!control) Log::Error("HUD: \"" + part->Path() + "\" has no control of the expected kind");
    return control;
}

// The click action of the button at `path`, when there is one.
void OnClick(const GameObject* root, const std::string& path, std::function<void()> action);

void Send(const std::string& eventName);
void PlayOnce(const std::string& sound);
void LogAnalytics(const std::string& name);
// An interstitial at position 0, then `closed`; with no ad manager `closed` runs at once.
void InterstitialThen(std::function<void()> closed);
// A rewarded ad, then `earned` once the player has earned the reward; with no ad manager at once.
void RewardedThen(std::function<void()> earned);
void LoadScene(const std::string& scene);

}  // namespace rumbler::hud
