/*
 * Drives the two garage dragons with the shared helpers. Each Start looks up its parts by path,
 * hands them to WireTapAndIdle for the idle loop and the tap, and then starts a mood timer. The
 * timer leads to a walk for the blue dragon and to a walk or a spoken hint for the other. Idle and
 * taps play on the armature, while moods go through animator triggers, so the two run side by
 * side.
 */
#include "garage/house/house_dragon_anim.h"

#include "core/state/game_manager.h"
#include "garage/house/dragon_moves.h"
#include "platform/anim/animator.h"
#include "platform/anim/armature.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/text.h"
#include "shared/ui/canvas_button.h"
#include "tutorial/dialogue/line_typing.h"

namespace rumbler {

namespace {

// Wires the tap and the idle keeper of a dragon whose armature and button were found.
void WireTapAndIdle(GameObject& host, const Ref<CanvasButton>& button, const Ref<Armature>& rig,
                    const std::vector<std::string>& clickAnim) {
    // Without an armature neither the idle loop nor the tap is set up; without a button the idle
    // loop still runs.
    Armature* armature = rig.get();
    if (!armature) return;
    dragon::KeepIdle(*armature, host);
    if (CanvasButton* b = button.get())
        b->onClick = [rig, clickAnim] {
            // The Ref is resolved at the moment of the tap, because the button may outlive the
            // armature.
            if (Armature* a = rig.get()) dragon::PlayTap(*a, clickAnim);
        };
}
}  // namespace

HouseDragonAnim::HouseDragonAnim()
    : talks{"要根据风向标判断风力",
            "遇到障碍记得刹车",
            "雷雨天要小心行驶",
            "有故障要及时维修",
            "起火时要使用灭火装置",
            "如果是你一定没问题的",
            "能量包大小不同，提供的能量也不一样",
            "释放压力可以提供一段加速"},
      talksEn{"Tell the power of the wind by the wind vane.",
              "Remember to hit the brakes when you meet an obstacle.",
              "Drive carefully in a thunderstorm.",
              "Fix malfunctions in time.",
              "Use the fire extinguishing device to put out a fire.",
              "You would be doing great!",
              "Energy cubes of different sizes give different amounts of energy.",
              "Release pressure to speed up for a little while."},
      clickAnim(dragon::ClickAnims()) {}

void HouseDragonAnim::Start() {
    GameObject& self = gameObject();
    anim = Ref<Animator>(self.GetComponent<Animator>());
    dragonButton = Ref<CanvasButton>(self.ComponentAt<CanvasButton>("Dragon"));
    talk = Ref<Text>(self.ComponentAt<Text>("TalkTip/talkTip/talk"));
    setAnim = Ref<Armature>(self.ComponentAt<Armature>("Dragon/wait/Armature"));
    // Must follow the lookups above: the Refs are copied into the callbacks, so one filled later
    // would stay empty there.
    WireTapAndIdle(self, dragonButton, setAnim, clickAnim);
    dragon::RepeatMood(self, [me = Ref<HouseDragonAnim>(this)] {
        if (HouseDragonAnim* d = me.get()) d->Mood();
    });
}

// Walks, or says one of the hints in the player's language.
void HouseDragonAnim::Mood() {
    // Leaves before the hint is chosen, so no text is typed without the animation that goes with
    // it.
    Animator* animator = anim.get();
    if (!animator) return;
    Random& random = Engine::Current().random;
    // An even choice between two values: 0 walks, 1 talks.
    if (random.Int(0, 1) == 0) {
        dragon::PulseTrigger(*animator, "Walk");
        return;
    }
    // The language is read at each hint, so a change of language shows from the next hint on. The
    // index is drawn from the size of the chosen list, so the two lists need not be equally long.
    const auto& lines = GameManager::Main().isChinese() ? talks : talksEn;
    // typed letter by letter, as the dialogue bubble types its lines
    if (Text* bubble = talk.get(); bubble && !lines.empty())
        TypeLine(*bubble, lines[static_cast<size_t>(random.Int(0, static_cast<int>(lines.size()) - 1))], [] {});
    dragon::PulseTrigger(*animator, "Talk");
}

HouseBlueDragonAnim::HouseBlueDragonAnim() : clickAnim(dragon::ClickAnims()) {}

void HouseBlueDragonAnim::Start() {
    GameObject& self = gameObject();
    anim = Ref<Animator>(self.GetComponent<Animator>());
    dragonButton = Ref<CanvasButton>(self.ComponentAt<CanvasButton>("Anim"));
    setAnim = Ref<Armature>(self.ComponentAt<Armature>("Anim/Wait"));
    WireTapAndIdle(self, dragonButton, setAnim, clickAnim);
    // Copies the Ref filled above; this dragon has a single mood, so no random choice is needed.
    dragon::RepeatMood(self, [a = anim] {
        if (Animator* animator = a.get()) dragon::PulseTrigger(*animator, "Walk");
    });
}

void RegisterHouseDragonAnim() {
    RegisterComponent<HouseDragonAnim>("HouseDragonAnim");
}

void RegisterHouseBlueDragonAnim() {
    RegisterComponent<HouseBlueDragonAnim>("HouseBlueDragonAnim");
}

}  // namespace rumbler
