// The motion helper's animation jobs: clip lengths and chains of skeletal animations.
#include "core/motion/unit_manager.h"
#include "platform/anim/animator.h"
#include "platform/anim/armature.h"
#include "platform/log/log.h"

namespace rumbler {

float UnitManager::GetAnimTime(const Animator& animator, const std::string& name) const {
    for (const AnimationClipInfo& clip : animator.clips())
        if (clip.name == name) return clip.length / animator.speed;
    Log::Error("传入了错误的动画名");
    return 0;
}

void UnitManager::SetDragonAnimList(Armature& anim, std::vector<std::string> names) {
    SetDragonAnimList(anim, std::move(names), [] {});
}

void UnitManager::SetDragonAnimList(Armature& anim, std::vector<std::string> names, std::function<void()> action) {
    if (names.empty()) return;  // nothing to play
    anim.Play(names.front(), 1);
    ChainStep(Ref<Armature>(&anim), std::move(names), 1, std::move(action));
}

// At the end of each frame: once the armature has stopped, start the next name; the last one
// loops for ever and is followed by the action.
void UnitManager::ChainStep(Ref<Armature> anim, std::vector<std::string> names, size_t next,
                            std::function<void()> action) {
    Wait([=, this] {
        Armature* a = anim.get();
        if (!a) return;
        if (a->isPlaying()) {
            ChainStep(anim, names, next, action);
            return;
        }
        if (next + 1 < names.size()) {
            a->Play(names[next], 1);
            ChainStep(anim, names, next + 1, action);
            return;
        }
        a->Play(names.back(), 0);
        action();
    });
}

void UnitManager::GetAnimEnd(Armature& anim, std::function<void()> action) {
    Ref<Armature> target(&anim);
    Wait([=, this] {
        Armature* a = target.get();
        if (!a) return;
        if (a->isPlaying())
            GetAnimEnd(*a, action);
        else
            action();
    });
}

}  // namespace rumbler
