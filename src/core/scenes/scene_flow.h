#pragma once
#include <functional>
#include <string>

namespace rumbler {

// Changes to `scene` through the scene-change manager (loading screen, "游戏继续" first); logs an
// error when the running game has none.
void LoadGameScene(const std::string& scene);
// Runs `closed` once the interstitial has closed, or at once when no ad is shown.
void InterstitialThen(std::function<void()> closed);
// The scene is made in code or has a scene file.
bool SceneAvailable(const std::string& scene);

}  // namespace rumbler
