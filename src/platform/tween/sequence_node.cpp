#include "platform/tween/sequence_node.h"
#include "platform/time/time.h"

#include <algorithm>

namespace rumbler {

void SequenceNode::Insert(double at, std::shared_ptr<TweenNode> child) {
    if (!child || child.get() == this) return;
    child->parent = this;
    child->speedBased = false;
    if (child->Infinite()) child->loops = 1;
    at = std::max(at, 0.0);
    lastStart_ = at;
    ExtendTo(at + child->TotalTime());
    entries_.push_back({at, std::move(child), nullptr});
}

void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(at, 0.0);
    lastStart_ = at;
    ExtendTo(at);
    entries_.push_back({at, nullptr, std::move(callback)});
}

void SequenceNode::AppendInterval(double seconds) {
    lastStart_ = duration;
    ExtendTo(duration + std::max(seconds, 0.0));
}

void SequenceNode::ExtendTo(double end) {
    duration = std::max(duration, end);
}

void SequenceNode::Apply(float t, int loop) {
    if (loop != loop_) {
        // Finish the play that ended where it was heading, then begin the new one.
        bool wasBackwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
        MoveTo(wasBackwards ? 0 : duration);
        if (killed) return;
        if (loopType != LoopType::Yoyo) {
            MoveTo(0);
            if (killed) return;
            position_ = kBeforeStart;
        }
        loop_ = loop;
    }
    MoveTo(t * duration);
}

void SequenceNode::Release() {
    TweenNode::Release();
    auto entries = std::move(entries_);  // children end with the sequence that played them
    entries_.clear();
    for (auto& e : entries)
        if (e.tween) e.tween->Die();
}

void SequenceNode::MoveTo(double position) {
    bool forwards = position >= position_;
    // Backwards the later children go first, so where several animate one value the earliest
    // one's start value is what remains.
    if (forwards) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!Visit(entries_[i], position, true)) return;
    } else {
        for (size_t i = entries_.size(); i-- > 0;)
            if (!Visit(entries_[i], position, false)) return;
    }
    position_ = position;
}

bool SequenceNode::Visit(Entry& entry, double position, bool forwards) {
    if (entry.callback) {
        bool passes = forwards && position_ + kTimeEpsilon < entry.at && position + kTimeEpsilon >= entry.at;
        if (passes) {
            auto callback = entry.callback;  // the callback may kill this sequence
            callback();
        }
        return !killed;
    }
    // Held here: a callback of the child may end this sequence, which releases its entries.
    std::shared_ptr<TweenNode> child = entry.tween;
    if (child->killed) return true;
    if (entry.shown == kBeforeStart && position + kTimeEpsilon < entry.at) return true;
    double local = std::clamp(position - entry.at, 0.0, child->TotalTime());
    if (local == entry.shown) return true;
    entry.shown = local;
    child->Goto(local);
    return !killed;
}

}  // namespace rumbler
