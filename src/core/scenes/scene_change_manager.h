#pragma once
#include <functional>
#include <string>

#include "platform/objects/component.h"
#include "platform/time/routines.h"

namespace rumbler {

class CanvasGroup;

// Every scene change goes through here: a loading screen fades in, the next scene loads in the
// background while a bar of cells fills, the screen fades out once the scene is there, and input
// is blocked the whole time. The game is never left paused across a change.
class SceneChangeManager : public Component {
  public:
    static SceneChangeManager* main;
    static SceneChangeManager& Main() { return *main; }

    CanvasGroup* canvasGroup = nullptr;  // "Loading"
    GameObject* stopSelectAll = nullptr;
    GameObject* show = nullptr;  // "Loading/Progress/Show": its children are the cells
    bool isloading = false;
    std::function<void()> LoadAction = [] {};

    void Awake() override;
    void OnDestroy() override;

    void LoadScene(const std::string& sceneName);
    void LoadScene(const std::string& sceneName, std::function<void()> action);
    // Starts the background load at once, with no loading screen, progress or input blocking.
    void LoadSceneNum(const std::string& sceneName);

    // Cell k is shown when progress / 0.06 >= k.
    void ShowProgress(float progress);

    // Builds the loading screen's objects under `object` when the scene did not author them.
    static void BuildDefaultLoadingScreen(GameObject& object);

  private:
    void FadeIn(std::string sceneName);
    void FadeOut();
    void WatchLoad();
    // The scene could not be loaded: the loading screen fades out over the scene that stays.
    void LoadFailed();
    void OnSceneLoaded();
    void StartBackgroundLoad(const std::string& sceneName);
};

}  // namespace rumbler
