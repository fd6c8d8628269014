/*
 * Starts the map music, sets the start button pulsing and routes the button, Enter and Space into
 * Press. Press decides between two ways on by the stored story flag. With the flag set it loads
 * the garage scene; otherwise it swaps this panel for the story and sets the flag.
 */
#include "tutorial/opening/start_game.h"

#include "core/audio/audio_manager.h"
#include "core/scenes/scene_flow.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/input/input.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/storage/prefs.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

namespace {
constexpr const char* kStartButton = "Start";
constexpr const char* kStory = "Story";
constexpr const char* kGarageScene = "House";
// While the story runs no node counts as chosen.
constexpr int kStoryRunningLevel = -1;
}  // namespace

void StartGame::Start() {
    AudioManager::Main().Play("地图背景", AudioMode::Loop, 0);
    GameObject* start = gameObject().Find(kStartButton);
    if (!start) return;
    tween::Scale(*start, kPulseScale, kPulseSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    if (auto* button = start->GetComponent<CanvasButton>()) button->onClick = [this] { Press(); };
}

void StartGame::Update() {
    const Input& in = Engine::Current().input;
    if (in.GetKeyDown(Key::Enter) || in.GetKeyDown(Key::Space)) Press();
}

void StartGame::Press() {
    Prefs* prefs = Engine::Current().prefs.get();
    // Without a preference store the press counts as the first one, so the story is shown and
    // nothing is recorded.
    if (prefs && prefs->GetInt(kStoryEndKey) != 0) {
        LoadGameScene(kGarageScene);
        return;
    }
    GameManager::Main().SetPlayerSetLevel(kStoryRunningLevel);
    // The story is a sibling of this panel, so the search has to begin at the parent.
    if (Transform* parent = transform().parent())
        if (GameObject* story = parent->gameObject().Find(kStory)) story->SetActive(true);
    gameObject().SetActive(false);
    // Set as the story begins, so a player who skips it still goes to the garage on the next
    // press.
    if (prefs) prefs->SetInt(kStoryEndKey, 1);
}

void RegisterStartGame() {
    RegisterComponent<StartGame>("StartGame");
}

}  // namespace rumbler
