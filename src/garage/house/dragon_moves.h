#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rumbler {

class Animator;
class Armature;
class GameObject;

// What the garage's two dragons share: the idle keeper, the tap animations and the mood timer.
namespace dragon {

// The animations a tap picks from, uniformly.
std::vector<std::string> ClickAnims();
// At the end of every frame while `host` lives: "1_Standby" forever whenever nothing plays.
void KeepIdle(Armature& armature, GameObject& host);
// Starts one of `clickAnim` at random, once, also over a tap animation still playing.
void PlayTap(Armature& armature, const std::vector<std::string>& clickAnim);
// While `host` lives: waits 5 to 15 s (uniform), runs `mood`, and again.
void RepeatMood(GameObject& host, std::function<void()> mood);
// Sets the trigger and resets it at the end of the frame, so the animator sees it for one frame.
void PulseTrigger(Animator& animator, const std::string& trigger);

}  // namespace dragon
}  // namespace rumbler
