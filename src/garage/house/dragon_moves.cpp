/*
 * Timing and playback helpers for an armature and an animator. The two repeating ones queue a
 * single callback that queues the next, so each loop is a chain of single waits. Callbacks hold
 * Refs instead of pointers, and a chain ends once its object is gone.
 */
#include "garage/house/dragon_moves.h"

#include "core/motion/unit_manager.h"
#include "platform/anim/animator.h"
#include "platform/anim/armature.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"

namespace rumbler::dragon {

namespace {
constexpr double kMoodMinSeconds = 5, kMoodMaxSeconds = 15;
const char* const kIdle = "1_Standby";
}  // namespace

std::vector<std::string> ClickAnims() {
    return {"4_happey", "5_wave", "6_laugh"};
}

void KeepIdle(Armature& armature, GameObject& host) {
    Engine::Current().routines.EndOfFrame(
        [rig = Ref<Armature>(&armature), h = Ref<GameObject>(&host)] {
            Armature* a = rig.get();
            GameObject* o = h.get();
            if (!a || !o) return;
            // The playing test lets a tap animation started by PlayTap finish before the idle
            // takes over again.
            if (!a->isPlaying()) a->Play(kIdle, 0);
            KeepIdle(*a, *o);
        },
        &host);
}

void PlayTap(Armature& armature, const std::vector<std::string>& clickAnim) {
    if (clickAnim.empty()) return;
    // The upper bound is the last index: three names give 0 to 2. An empty list would give -1,
    // hence the return above.
    const int pick = Engine::Current().random.Int(0, static_cast<int>(clickAnim.size()) - 1);
    armature.Stop();
    armature.Play(clickAnim[static_cast<size_t>(pick)], 1);
}

void RepeatMood(GameObject& host, std::function<void()> mood) {
    const double wait =
        Engine::Current().random.Float(static_cast<float>(kMoodMinSeconds), static_cast<float>(kMoodMaxSeconds));
    Engine::Current().routines.Wait(
        wait,
        [h = Ref<GameObject>(&host), mood] {
            if (GameObject* o = h.get()) {
                mood();
                // Draws a new random wait after the mood has run, so the pauses differ in length.
                RepeatMood(*o, mood);
            }
        },
        &host);
}

void PulseTrigger(Animator& animator, const std::string& trigger) {
    animator.SetTrigger(trigger);
    UnitManager::Main().Wait([a = Ref<Animator>(&animator), trigger] {
        if (Animator* anim = a.get()) anim->ResetTrigger(trigger);
    });
}

}  // namespace rumbler::dragon
