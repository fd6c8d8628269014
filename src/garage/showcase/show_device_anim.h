#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/state/show_device_anim_enum.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/time/routines.h"

namespace rumbler {

class Animator;
class CanvasButton;

// The device installation showcase: the mentor fits the device just unlocked into the vehicle's
// cut-away. Prepare (first dialogue) → install (its animation) → the child taps to confirm →
// complete (its animation) → follow-up dialogue → back to the garage. Every step waits for an
// animation's length or for the child; nothing else is timed.
//
// A child is never stuck here: Enter (or Space) confirms like the tap, Escape goes straight to
// the garage, a dialogue that was already seen or has no bubble to show it is passed over, and a
// kind without a showcase goes to the garage at once.
class ShowDeviceAnim : public Component {
  public:
    // Where the script is; the phases follow one another in this order.
    enum class Phase { Idle, Preparing, Installing, WaitingForTap, Completing, Explaining, Leaving };

    Ref<Animator> anim;             // "House/CarInside": one state per device and phase
    Ref<CanvasButton> selectPlane;  // "House/SelectPlane": the tap that confirms the installation

    Phase phase = Phase::Idle;
    ShowDeviceAnimEnum kind = ShowDeviceAnimEnum::Pressure;
    std::vector<std::string> playedStates;  // animator states in the order the script played them
    int confirmations = 0;                  // taps that confirmed: 1 at most

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The scripts of the six kinds, and their closing halves (from the confirming tap on).
    void ShowPressureDeviceAnim() { Prepare(ShowDeviceAnimEnum::Pressure); }
    void ShowRepairDeviceAnim() { Prepare(ShowDeviceAnimEnum::Repair); }
    void ShowTractionDeviceAnim() { Prepare(ShowDeviceAnimEnum::Traction); }
    void ShowFireControlAnim() { Prepare(ShowDeviceAnimEnum::Extinguisher); }
    void ShowGatherDeviceAnim() { Prepare(ShowDeviceAnimEnum::Gather); }
    void ShowSailDeviceAnim() { Prepare(ShowDeviceAnimEnum::Sail); }
    void ShowPressureDeviceAnimEnd() { Complete(); }
    void ShowRepairDeviceAnimEnd() { Complete(); }
    void ShowTractionDeviceAnimEnd() { Complete(); }
    void ShowFireControlAnimEnd() { Complete(); }
    void ShowGatherDeviceAnimEnd() { Complete(); }
    void ShowSailDeviceAnimEnd() { Complete(); }

    static const char* PhaseName(Phase phase);

  private:
    RoutineHandle wait_;  // the running animation wait, stopped when the scene is left

    std::string Stem() const { return TextName(kind); }
    void StartScript();
    void Prepare(ShowDeviceAnimEnum device);
    void Install();
    void ReadyForTap();
    void Confirm();
    void Complete();
    void FollowUp();
    void Leave();
    void PlayState(const std::string& state);
    // Runs `next` once the animator state `state` has played through.
    void AfterState(const std::string& state, void (ShowDeviceAnim::*next)());
    // Sends the dialogue and lets the bubble run `next` when it has been read; goes on at once
    // when the bubble will not show it.
    void Talk(const std::string& dialogue, void (ShowDeviceAnim::*next)());
    std::function<void()> Step(void (ShowDeviceAnim::*next)());
};

}  // namespace rumbler
