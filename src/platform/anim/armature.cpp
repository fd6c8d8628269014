/*
 * Plays one named animation at a time on an object and the objects under it. Awake joins the
 * animation clock, Play picks an animation and rewinds, and each Advance turns the elapsed time
 * into a position inside one play and hands it to the pose writer, until the plays run out.
 */
#include "platform/anim/armature.h"

#include <cmath>

#include "platform/anim/animation_fields.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace rumbler {

void Armature::Awake() {
    AddToAnimationClock(*this, *this);
}

// A Play made before Start wins over animationName.
void Armature::Start() {
    if (!animationName.empty() && !playing_) Play(animationName);
}

const ArmatureAnimation* Armature::Find(std::string_view name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

void Armature::Play(std::string_view name, int repeatCount) {
    // Only a running animation is left alone; one that finished or was stopped starts again from
    // zero.
    if (playing_ && last_ == name) return;
    const ArmatureAnimation* animation = Find(name);
    if (!animation) {
        Log::WarningOnce("armature:" + gameObject().Path() + "|" + std::string(name),
                         "armature: no animation \"" + std::string(name) + "\" on " + gameObject().Path());
        return;
    }
    last_ = animation->name;
    repeatCount_ = repeatCount < 0 ? animation->playTimes : repeatCount;
    time_ = 0;
    playing_ = true;
}

void Armature::Stop() {
    playing_ = false;
}

void Armature::Advance(double dt) {
    if (!playing_) return;
    // Looked up by name each frame: `animations` may have been replaced since Play.
    const ArmatureAnimation* animation = Find(last_);
    if (!animation) {
        playing_ = false;
        return;
    }
    const double duration = animation->duration;
    time_ += dt * timeScale;
    double local = duration > 0 ? std::fmod(time_, duration) : 0;
    // At the exact end fmod gives 0, which is the first pose. With duration 1.5 and 2 plays, time
    // 3.0 sets local to 1.5 instead, so the last pose is written and held.
    if (repeatCount_ > 0 && time_ + kTimeEpsilon >= repeatCount_ * duration) {
        time_ = repeatCount_ * duration;
        local = duration;
        playing_ = false;
    }
    pose_.Apply(gameObject(), animation->tracks, static_cast<float>(local));
}

void RegisterArmature() {
    RegisterComponent<Armature>("Armature",
                                {Field("animations", &Armature::animations), Field("timeScale", &Armature::timeScale),
                                 Field("animationName", &Armature::animationName)});
}

}  // namespace rumbler
