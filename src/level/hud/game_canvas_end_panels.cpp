// The pause menu and the three end panels of the level HUD, and the end events that raise them.
#include "core/events/core_events.h"
#include "level/hud/game_canvas_controller.h"
#include "level/level_events.h"
#include "vehicle/vehicle_events.h"

#include <string>

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "level/hud/hud_lookup.h"
#include "platform/app/engine.h"
#include "platform/storage/prefs.h"
#include "platform/tween/transform_tweens.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

namespace {
constexpr float kWinButtonPulseScale = 1.2f;
constexpr double kWinButtonPulseSeconds = 1;
// Incremental loops add each turn to the last, so the light goes from 0 to -90, -180 and -270
// degrees and completes a circle in 4 × 0.25 = 1 second.
constexpr float kLightStepDegrees = -90;
constexpr double kLightStepSeconds = 0.25;

// A reference that resolves to nothing is skipped, so a scene without one of the panels still runs
// the rest of the handler.
void SetShown(const Ref<GameObject>& panel, bool shown) {
    if (GameObject* p = panel.get()) p->SetActive(shown);
}

// "游戏失败_第3关": analytics names carry the content level in decimal.
std::string LevelEvent(const std::string& prefix) {
    return prefix + "_第" + std::to_string(GameManager::Main().selectLevel) + "关";
}
}  // namespace

// Opening the menu sends kPause and both answers send kResume first, so the pause never outlasts
// the menu. Yes then leaves for the house after an interstitial, while No only hides the plane.
void GameCanvasController::WireBackMenu() {
    if (CanvasButton* button = backMenuBtn.get())
        button->onClick = [this] {
            hud::Send(core_events::kPause);
            SetShown(backMenuPlane, true);
        };
    GameObject* menu = backMenuPlane.get();
    if (!menu) return;
    hud::OnClick(menu, "Tip/Yes", [] {
        hud::Send(core_events::kResume);
        hud::InterstitialThen([] { hud::LoadScene("House"); });
    });
    hud::OnClick(menu, "Tip/No", [this] {
        hud::Send(core_events::kResume);
        SetShown(backMenuPlane, false);
    });
}

// The offer and the final panel are wired independently, so one can be absent without disabling
// the other. BackHouse is optional: it is probed with Find first because OnClick would log an
// error for a missing part.
void GameCanvasController::WireLosePanels() {
    if (GameObject* offer = losePlane.get()) {
        hud::OnClick(offer, "Tip/Yes", [this] {
            // The reward can arrive after this HUD has gone with its scene. The callback therefore
            // holds a Ref and resolves it again, dropping the revive instead of calling through a
            // dangling this.
            Ref<GameCanvasController> me(this);
            hud::RewardedThen([me] {
                if (GameCanvasController* hud = me.get()) hud->Revive();
            });
        });
        hud::OnClick(offer, "Tip/No", [this] { DeclineRevive(); });
    }
    GameObject* final = isLosePlane.get();
    if (!final) return;
    hud::OnClick(final, "Reset", [] {
        hud::Send(core_events::kResume);
        // Put back to false before DriveCar loads, so the next attempt does not start from the
        // value this one left.
        GameManager::Main().playerInTheCar = false;
        hud::LogAnalytics(LevelEvent("游戏失败重新开始"));
        hud::InterstitialThen([] { hud::LoadScene("DriveCar"); });
    });
    // The lost level's way out, so the panel is never a screen without an exit but the retry.
    if (final->Find("BackHouse"))
        hud::OnClick(final, "BackHouse", [] {
            hud::Send(core_events::kResume);
            hud::InterstitialThen([] { hud::LoadScene("House"); });
        });
}

void GameCanvasController::WireWinPanel() {
    GameObject* panel = gameWinPlane.get();
    if (!panel) return;
    hud::OnClick(panel, "BackBtn", [] { GameManager::Main().GameEndLoadScene(); });
    // A plain Find is enough here, since OnClick above has already logged a missing BackBtn. The
    // Yoyo loop scales to 1.2 in one second and back in the next, without end.
    if (GameObject* leave = panel->Find("BackBtn"))
        tween::Scale(*leave, kWinButtonPulseScale, kWinButtonPulseSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    if (GameObject* light = hud::FindPart(panel, "Light"))
        tween::RotateLocal(*light, kLightStepDegrees, kLightStepSeconds)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
}

// The three handlers share dead_ as a latch: the first end event raises its panel and later ones
// are ignored until Revive clears it. A vehicle lost after the win, for example, brings up no lose
// panel.
void GameCanvasController::RegisterEndEvents() {
    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&gameObject(), vehicle_events::kGameOver, [this] { OnGameOver(); });
    bus.AddEvent(&gameObject(), vehicle_events::kIsDead, [this] { OnPunishedDeath(); });
    bus.AddEvent(&gameObject(), level_events::kGameWin, [this] { OnGameWin(); });
}

// Undoes OnGameOver once the reward is earned. dead_ is cleared last, so a game over that arrives
// while these events are being handled is still ignored.
void GameCanvasController::Revive() {
    hud::LogAnalytics(LevelEvent("玩家观看视频复活"));
    hud::Send(core_events::kResume);
    SetShown(losePlane, false);
    hud::Send(vehicle_events::kRevive);
    GameManager& game = GameManager::Main();
    // The driver is sent back to the car only when this flag is set; clearing it keeps the next
    // revive from repeating the return.
    if (game.isDeadForPlayer) {
        hud::Send(vehicle_events::kPlayerReturnTheCar);
        game.isDeadForPlayer = false;
    }
    dead_ = false;
}

// The loss stands: the final panel replaces the offer and the HUD stays dead.
void GameCanvasController::DeclineRevive() {
    // Ends the pause that OnGameOver began. dead_ is left true throughout, so no further end event
    // can raise another panel over the final one.
    hud::Send(core_events::kResume);
    hud::Send(vehicle_events::kRevive);
    SetShown(losePlane, false);
    hud::PlayOnce("失败");
    SetShown(isLosePlane, true);
}

// The pause sent here lasts until the offer is answered: Revive and DeclineRevive each send the
// matching kResume.
void GameCanvasController::OnGameOver() {
    if (dead_) return;
    dead_ = true;
    hud::LogAnalytics(LevelEvent("游戏失败"));
    hud::Send(core_events::kPause);
    SetShown(losePlane, true);
}

// Lost during the lightning punishment: no revive is offered and the game runs on.
void GameCanvasController::OnPunishedDeath() {
    // No kPause is sent on this path, yet the final panel's buttons still send kResume, so its
    // listeners have to accept one without a pause before it.
    if (dead_) return;
    dead_ = true;
    hud::LogAnalytics(LevelEvent("玩家丢弃终点修复工具导致被闪电攻击致死"));
    hud::PlayOnce("失败");
    SetShown(isLosePlane, true);
}

void GameCanvasController::OnGameWin() {
    if (dead_) return;
    dead_ = true;
    // Winning content level 1 counts as the tutorial drive done.
    if (GameManager::Main().selectLevel == 1) {
        Prefs* prefs = Engine::Current().prefs.get();
        // Only the first such win writes and flushes; without a prefs store the win goes on
        // unsaved.
        if (prefs && prefs->GetInt("isTeach") == 0) {
            prefs->SetInt("isTeach", 1);
            prefs->Flush();
        }
    }
    hud::LogAnalytics(LevelEvent("游戏胜利"));
    hud::PlayOnce("胜利弹窗");
    SetShown(gameWinPlane, true);
}

}  // namespace rumbler
