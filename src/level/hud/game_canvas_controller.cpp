/*
 * Runs the level's HUD: it finds the parts by name, wires the buttons, refreshes the gauges and
 * passes the touch controls on as driver input. Start does the lookups and wiring once; Update
 * then works from the stored refs each frame. The driver input is filled in two ways, by Update
 * and by the `source` callback that TouchDriverInput holds, and both go through FeedDriver. `Main`
 * is set in Awake and given up in OnDestroy.
 */
#include "level/hud/game_canvas_controller.h"

#include "core/events/core_events.h"
#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "level/camera/camera_controller.h"
#include "level/hud/condition_gauge.h"
#include "level/hud/hud_lookup.h"
#include "level/hud/panel_keys.h"
#include "level/hud/touch_tablet.h"
#include "level/level_events.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/ui/text.h"
#include "shared/ui/canvas_button.h"
#include "shared/ui/main_button.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/driver_input.h"

namespace rumbler {

namespace {

constexpr const char* kJump = "跳";
constexpr const char* kGrab = "抓";
}  // namespace

void GameCanvasController::Awake() {
    Main = this;
}

void GameCanvasController::OnDestroy() {
    // Cleared only if it still names this canvas, so that a canvas which has taken over in the
    // meantime keeps its place.
    if (Main == this) Main = nullptr;
    // A direction held while the scene goes must not keep the next scene's driver walking.
    if (auto* input = Engine::Current().FindSystem<TouchDriverInput>()) {
        input->up = input->down = input->left = input->right = false;
        // The input system belongs to the engine and can outlive this canvas, so the callbacks set
        // for this scene are dropped as well.
        input->source = nullptr;
        input->allows = nullptr;
    }
}

void GameCanvasController::Start() {
    WireWinButton();
    FindPanels();
    WireHelpButton();
    WireBackMenu();
    WireLosePanels();
    WireWinPanel();
    WireDriverControls();
    FindGauge();
    RegisterEndEvents();
    MainStart();
}

void GameCanvasController::Update() {
    UpdateGauge();
    HandlePanelKeys(*this);
    FeedDriver();
    MainUpdate();
}

// The instant win is a development aid: without --dev the button is not there at all.
void GameCanvasController::WireWinButton() {
    GameObject* winBtn = hud::FindPart(&gameObject(), "winBtn");
    if (!winBtn) return;
    if (!Engine::Current().options.dev) {
        winBtn->SetActive(false);
        return;
    }
    // Skips the station's repair animation, its waits and the win panel event: the level is
    // recorded as ended and the follow-up scene is requested directly.
    hud::OnClick(&gameObject(), "winBtn", [] {
        GameManager::Main().GameEnd();
        GameManager::Main().GameEndLoadScene();
    });
}

void GameCanvasController::FindPanels() {
    const GameObject* self = &gameObject();
    backMenuPlane = hud::FindPart(self, "BackMenuPlane");
    losePlane = hud::FindPart(self, "LosePlane");
    isLosePlane = hud::FindPart(self, "IsLosePlane");
    gameWinPlane = hud::FindPart(self, "GameWinPlane");
    backMenuBtn = hud::FindControl<CanvasButton>(self, "BackBtn");
}

// The help opens over a paused game. Until a help panel listens for its first page, the button
// leaves the game running: a pause with nothing shown would look like a frozen game.
void GameCanvasController::WireHelpButton() {
    hud::OnClick(&gameObject(), "helpBtn", [] {
        if (EventSystemManager::Main().ListenerCount(level_events::kOpenHelpHome) == 0) return;
        hud::Send(core_events::kPause);
        hud::Send(level_events::kOpenHelpHome);
    });
}

void GameCanvasController::WireDriverControls() {
    const GameObject* self = &gameObject();
    touchTablet = hud::FindControl<TouchTablet>(self, "操作按键/方向盘");
    // The callback holds a Ref instead of `this`, so a call that comes after the canvas is gone
    // finds null and does nothing.
    Ref<GameCanvasController> hud(this);
    Engine::Current().System<TouchDriverInput>().source = [hud](TouchDriverInput&) {
        if (const GameCanvasController* canvas = hud.get()) canvas->FeedDriver();
    };
    // Only buttons that are found get an entry; for a missing one GetKeyState simply answers
    // false.
    for (const char* name : {kJump, kGrab})
        if (auto* button = hud::FindControl<MainButton>(self, std::string("操作按键/") + name)) getKeys[name] = button;
    if (auto* zoomIn = hud::FindControl<MainButton>(self, "操作按键/放大"))
        zoomIn->onClick = [] {
            // The camera is looked up at the click, not captured at wiring, so a click while there
            // is no camera has no effect.
            if (CameraController* camera = CameraController::Main) camera->SizeDown();
        };
    if (auto* zoomOut = hud::FindControl<MainButton>(self, "操作按键/缩小"))
        zoomOut->onClick = [] {
            if (CameraController* camera = CameraController::Main) camera->SizeUp();
        };
}

void GameCanvasController::FindGauge() {
    progressShow = hud::FindPart(&gameObject(), "路程/历程板/显示格");
    // Counted once, here; the gauge drawing does not use this number but counts the row's cells
    // itself on each refresh.
    progressShowChildCount = progressShow ? progressShow->transform().childCount() : 0;
    progressText = hud::FindControl<Text>(&gameObject(), "路程/历程板/Text");
    fuelShow = hud::FindPart(&gameObject(), "燃料/燃料板/显示格");
    fuelText = hud::FindControl<Text>(&gameObject(), "燃料/燃料板/Text");
}

// Without a tablet the answer is None, which FeedDriver turns into four released directions.
TouchDirection GameCanvasController::touchPos() const {
    const TouchTablet* pad = touchTablet.get();
    return pad ? pad->touchDirection : TouchDirection::None;
}

// A name that was never wired, a button that has since gone and a button not held all read as not
// pressed.
bool GameCanvasController::GetKeyState(const std::string& name) const {
    auto it = getKeys.find(name);
    if (it == getKeys.end()) return false;
    const MainButton* button = it->second.get();
    return button && button->isHandDown;
}

void GameCanvasController::UpdateGauge() {
    const CarController* car = CarController::Main;
    // While there is no vehicle the gauges keep what they last showed.
    if (!car) return;
    progressNumber = car->GetMinDisaster(progressMax);
    gauge::Show(progressShow.get(), progressText.get(), progressNumber, progressMax);
    gauge::ShowFuel(fuelShow.get(), fuelText.get(), static_cast<float>(car->fuelNumber),
                    static_cast<float>(car->fuelMax));
}

// Writes all six inputs from the present state of the controls instead of reacting to presses, so
// a released control is cleared by the next call. The tablet reports a single direction, hence at
// most one of the four is true. Calling this twice in a frame does no more than write the current
// state again.
void GameCanvasController::FeedDriver() const {
    auto& input = Engine::Current().System<TouchDriverInput>();
    const TouchDirection direction = touchPos();
    input.left = direction == TouchDirection::Left;
    input.right = direction == TouchDirection::Right;
    input.up = direction == TouchDirection::Up;
    input.down = direction == TouchDirection::Down;
    input.jump = GetKeyState(kJump);
    input.grab = GetKeyState(kGrab);
}

// Registered without fields or children: the parts are looked up by path in Start, and the lookups
// handled here allow for a part that is not there.
void RegisterGameCanvasController() {
    RegisterComponent<GameCanvasController>("GameCanvasController");
}

}  // namespace rumbler
