/*
 * Runs the showcase as a chain of continuations. Start picks the script from GameManager's
 * showDeviceAnim, and each later step is handed on as a callback: to a timed wait after an
 * animation, to the process-wide talkEndEvent slot during a dialogue, or to the button while a tap
 * is awaited. Those callbacks are built by Step, so late ones do nothing after the object is gone
 * or the phase is Leaving. Every path ends in Leave, which withdraws the pending callbacks and
 * loads the garage.
 */
#include "garage/showcase/show_device_anim.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_system_manager.h"
#include "core/motion/unit_manager.h"
#include "core/scenes/scene_flow.h"
#include "core/state/game_manager.h"
#include "garage/house/show_car_inside_plane.h"
#include "platform/anim/animator.h"
#include "platform/app/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/storage/prefs.h"
#include "shared/ui/canvas_button.h"
#include "tutorial/tutorial_events.h"

namespace rumbler {

namespace {
const char* const kGarageScene = "House";
const char* const kMusic = "地图背景";
// Suffixes put after Stem() to build names. The first three make animator states, so they must
// match the animator's own state names; kFollowUp goes into a dialogue name instead.
const char* const kPrepare = "准备";
const char* const kInstall = "安装";
const char* const kComplete = "完成";
const char* const kFollowUp = "后续";

// The text name is the stem of the state and dialogue names, so a kind without one has nothing to
// play.
bool IsShowcaseKind(ShowDeviceAnimEnum kind) {
    return !TextName(kind).empty();
}
}  // namespace

const char* ShowDeviceAnim::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Idle:
            return "idle";
        case Phase::Preparing:
            return "preparing";
        case Phase::Installing:
            return "installing";
        case Phase::WaitingForTap:
            return "waitingForTap";
        case Phase::Completing:
            return "completing";
        case Phase::Explaining:
            return "explaining";
        case Phase::Leaving:
            return "leaving";
    }
    // Reached only if the phase holds a value outside the enumerators.
    return "";
}

void ShowDeviceAnim::Start() {
    GameObject& self = gameObject();
    anim = self.ComponentAt<Animator>("House/CarInside");
    selectPlane = self.ComponentAt<CanvasButton>("House/SelectPlane");
    // Done before StartScript, which plays the first state within the same call.
    if (Animator* animator = anim.get()) HideLockedDevices(animator->gameObject());
    StartScript();
    AudioManager::Main().Play(kMusic, AudioMode::Loop, 0);
}

void ShowDeviceAnim::StartScript() {
    GameManager& game = GameManager::Main();
    // Without this check a kind that has no case below would stay in Idle with nothing queued to
    // move it on.
    if (!IsShowcaseKind(game.showDeviceAnim)) {
        Log::Warning("ShowDeviceAnim: no showcase for device kind " +
                     std::to_string(static_cast<int>(game.showDeviceAnim)) + "; back to the garage");
        Leave();
        return;
    }
    switch (game.showDeviceAnim) {
        case ShowDeviceAnimEnum::Pressure:
            ShowPressureDeviceAnim();
            break;
        case ShowDeviceAnimEnum::Repair:
            ShowRepairDeviceAnim();
            break;
        case ShowDeviceAnimEnum::Traction:
            ShowTractionDeviceAnim();
            break;
        case ShowDeviceAnimEnum::Extinguisher:
            ShowFireControlAnim();
            break;
        case ShowDeviceAnimEnum::Gather:
            ShowGatherDeviceAnim();
            break;
        case ShowDeviceAnimEnum::Sail:
            ShowSailDeviceAnim();
            break;
    }
}

void ShowDeviceAnim::Update() {
    if (phase == Phase::Leaving) return;
    const Input& in = Engine::Current().input;
    if (in.GetKeyDown(Key::Escape)) {
        Leave();
        return;
    }
    // The keys call the button's own handler, so they confirm just as a tap does. The phase test
    // is needed because the handler is Confirm only from ReadyForTap until Confirm clears it.
    if (phase == Phase::WaitingForTap && (in.GetKeyDown(Key::Enter) || in.GetKeyDown(Key::Space)))
        if (CanvasButton* button = selectPlane.get()) button->onClick();
}

// The continuations and the wait may outlive the scene (the slot and the helper are process-wide).
void ShowDeviceAnim::OnDestroy() {
    wait_.Stop();
    // After Leave the slot is already empty, and clearing it again could wipe a handler that other
    // code has set since.
    if (phase != Phase::Leaving) GameManager::Main().talkEndEvent = [] {};
}

// The kind is stored first because Stem() reads it. If Talk passes the dialogue over, Install runs
// before this method returns, and both states are played in one call.
void ShowDeviceAnim::Prepare(ShowDeviceAnimEnum device) {
    kind = device;
    phase = Phase::Preparing;
    PlayState(Stem() + kPrepare);
    Talk(tutorial_events::kDialoguePrefix + Stem(), &ShowDeviceAnim::Install);
}

void ShowDeviceAnim::Install() {
    phase = Phase::Installing;
    const std::string state = Stem() + kInstall;
    PlayState(state);
    AfterState(state, &ShowDeviceAnim::ReadyForTap);
    // The first dialogue's handler is used up. Left in the slot, it would start the installation
    // again at the end of another talk.
    GameManager::Main().talkEndEvent = [] {};
}

void ShowDeviceAnim::ReadyForTap() {
    phase = Phase::WaitingForTap;
    if (CanvasButton* button = selectPlane.get())
        button->onClick = Step(&ShowDeviceAnim::Confirm);
    else
        Confirm();  // no tap target in the scene: go on rather than wait for ever
}

// Reached through the button's handler, or directly when there is no button. The closing methods
// all lead to Complete, which moves the phase on, so the keys stop confirming too.
void ShowDeviceAnim::Confirm() {
    ++confirmations;
    switch (kind) {
        case ShowDeviceAnimEnum::Pressure:
            ShowPressureDeviceAnimEnd();
            break;
        case ShowDeviceAnimEnum::Repair:
            ShowRepairDeviceAnimEnd();
            break;
        case ShowDeviceAnimEnum::Traction:
            ShowTractionDeviceAnimEnd();
            break;
        case ShowDeviceAnimEnum::Extinguisher:
            ShowFireControlAnimEnd();
            break;
        case ShowDeviceAnimEnum::Gather:
            ShowGatherDeviceAnimEnd();
            break;
        case ShowDeviceAnimEnum::Sail:
            ShowSailDeviceAnimEnd();
            break;
    }
    // Takes the handler away so that a second tap cannot run Complete again or raise the count
    // above 1.
    if (CanvasButton* button = selectPlane.get()) button->onClick = [] {};
}

void ShowDeviceAnim::Complete() {
    phase = Phase::Completing;
    const std::string state = Stem() + kComplete;
    PlayState(state);
    AfterState(state, &ShowDeviceAnim::FollowUp);
}

// The name differs from the first dialogue's by its suffix, so each has its own seen mark and
// listeners. If this one is passed over, Leave runs at once.
void ShowDeviceAnim::FollowUp() {
    phase = Phase::Explaining;
    Talk(tutorial_events::kDialoguePrefix + Stem() + kFollowUp, &ShowDeviceAnim::Leave);
}

void ShowDeviceAnim::Leave() {
    if (phase == Phase::Leaving) return;
    // Set before the cleanup, so that a step called from here on finds the showcase already left.
    phase = Phase::Leaving;
    wait_.Stop();
    if (CanvasButton* button = selectPlane.get()) button->onClick = [] {};
    GameManager::Main().talkEndEvent = [] {};
    LoadGameScene(kGarageScene);
}

// The name is recorded even without an animator, so the list shows how far the script went, not
// what was visible.
void ShowDeviceAnim::PlayState(const std::string& state) {
    playedStates.push_back(state);
    if (Animator* animator = anim.get()) animator->Play(state);
}

void ShowDeviceAnim::AfterState(const std::string& state, void (ShowDeviceAnim::*next)()) {
    Animator* animator = anim.get();
    // Without an animator the wait is zero seconds long, and the script still moves on.
    const float seconds = animator ? UnitManager::Main().GetAnimTime(*animator, state) : 0;
    wait_ = UnitManager::Main().Wait(seconds, Step(next));
}

void ShowDeviceAnim::Talk(const std::string& dialogue, void (ShowDeviceAnim::*next)()) {
    const Prefs* prefs = Engine::Current().prefs.get();
    const bool seen = prefs && prefs->GetInt(dialogue) == 1;
    // With no listener nobody would call talkEndEvent, and the script would stop here. The
    // preference stored under the dialogue's own name is 1 once it has been seen.
    if (seen || EventSystemManager::Main().ListenerCount(dialogue) == 0) {
        Log::Info("ShowDeviceAnim: \"" + dialogue + "\" will not be shown; the showcase goes on");
        (this->*next)();
        return;
    }
    // Filled before the send, so that a listener that ends the talk immediately already finds the
    // next step.
    GameManager::Main().talkEndEvent = Step(next);
    EventSystemManager::Main().Send(dialogue);
}

// A step that runs only while this scene's showcase is still on and has not been left.
std::function<void()> ShowDeviceAnim::Step(void (ShowDeviceAnim::*next)()) {
    // A Ref is captured instead of the raw pointer, so a callback that outlives the component gets
    // null and returns.
    Ref<ShowDeviceAnim> me(this);
    return [me, next] {
        ShowDeviceAnim* self = me.get();
        if (self && self->phase != Phase::Leaving) (self->*next)();
    };
}

void RegisterShowDeviceAnim() {
    RegisterComponent<ShowDeviceAnim>("ShowDeviceAnim");
}

}  // namespace rumbler
