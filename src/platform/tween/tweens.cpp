/*
 * Keeps the engine's tweens in two lists and steps them once per AfterUpdate. New ones wait in
 * added_ and join running_ at the start of the next pass, so running_ does not grow while it is
 * walked. Ending a tween only marks it; the pass erases it afterwards. Killing and counting search
 * both lists through Select.
 */
#include "platform/tween/tweens.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/tween/tween_node.h"

namespace rumbler {

namespace {
// Gaining a parent takes a tween out of stepping, killing and counting at once, even while it
// still sits in a list.
bool OnItsOwn(const TweenNode& t) {
    return !t.killed && !t.parent;
}
}  // namespace

Tweens& Tweens::Current() {
    return Engine::Current().System<Tweens>();
}

void Tweens::Add(std::shared_ptr<TweenNode> tween) {
    if (tween) added_.push_back(std::move(tween));
}

template <class Match>
std::vector<std::shared_ptr<TweenNode>> Tweens::Select(Match match) const {
    std::vector<std::shared_ptr<TweenNode>> out;
    for (const auto* list : {&running_, &added_})
        for (const auto& t : *list)
            if (OnItsOwn(*t) && match(*t)) out.push_back(t);
    return out;
}

void Tweens::End(const std::vector<std::shared_ptr<TweenNode>>& tweens, bool complete) {
    // A callback of an earlier tween may already have ended a later one in this copy; Complete and
    // Kill then return without effect.
    for (const auto& t : tweens) {
        if (t->TargetGone())
            t->Die();
        else if (complete)
            t->Complete();
        else
            t->Kill();
    }
}

void Tweens::Kill(const GameObject* target, bool complete) {
    // Unbound tweens report a null target, so without this check they would all match.
    if (!target) return;
    End(Select([target](const TweenNode& t) { return t.target() == target; }), complete);
}

void Tweens::KillAll(bool complete) {
    End(Select([](const TweenNode&) { return true; }), complete);
}

// With nullptr this counts the tweens that have no target object, either unbound or with one that
// has expired.
int Tweens::CountOf(const GameObject* target) const {
    auto matches = Select([target](const TweenNode& t) { return t.target() == target; });
    return static_cast<int>(matches.size());
}

size_t Tweens::activeCount() const {
    return Select([](const TweenNode& t) { return !t.TargetGone(); }).size();
}

void Tweens::AfterUpdate(double dt) {
    running_.insert(running_.end(), added_.begin(), added_.end());
    added_.clear();
    double unscaledDt = Engine::HasCurrent() ? Engine::Current().time.unscaledDeltaTime : dt;
    // By index over the size at the start: callbacks only append to added_, never to running_.
    size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenNode> tween = running_[i];  // kept alive through its callbacks
        // Checked again for each tween, since a callback earlier in this pass may have killed it
        // or put it in a sequence.
        if (OnItsOwn(*tween)) tween->Step(tween->unscaledTime ? unscaledDt : dt);
    }
    std::erase_if(running_, [](const auto& t) { return !OnItsOwn(*t); });
}

}  // namespace rumbler
