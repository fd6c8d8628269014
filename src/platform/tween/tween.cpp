/*
 * Forwards the calls of Tween and Sequence handles to the shared node that holds the tween's
 * state. Setters store options in the node and return the handle for chaining, while Kill,
 * Complete and Restart act on it at once. Sequence calls turn "after" and "together with" into
 * times on the SequenceNode's timeline. A handle without a node skips all of this.
 */
#include "platform/tween/tween.h"

#include "platform/tween/sequence_node.h"

namespace rumbler {

Tween& Tween::SetEase(Ease ease) {
    if (node_) node_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (node_) node_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (node_) {
        node_->loops = count < 0 ? -1 : count;
        node_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (node_) node_->relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (node_) node_->from = true;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    // Ignored once the tween is in a sequence: Insert has already measured its length in seconds,
    // and reading that duration as a speed would upset the timeline.
    if (node_ && !node_->parent) node_->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (node_) node_->unscaledTime = unscaled;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    if (node_) node_->onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> action) {
    if (node_) node_->onStepComplete = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (node_) node_->onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action) {
    if (node_) node_->onKill = std::move(action);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!node_) return;
    if (complete)
        node_->Complete();
    else
        node_->Kill();
}

void Tween::Complete() {
    if (node_) node_->Complete();
}

void Tween::Pause() {
    if (node_) node_->playing = false;
}

void Tween::Play() {
    if (node_) node_->playing = true;
}

void Tween::Restart() {
    if (node_) node_->Restart();
}

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : Tween(std::move(node)) {}

SequenceNode* Sequence::sequence() const {
    // The cast relies on the constructor above, which accepts only a SequenceNode; node_ must not
    // be given another kind.
    return static_cast<SequenceNode*>(node_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    // Insert measures the child's total time now, so set its delay and loops before adding it;
    // later changes do not move the sequence's end.
    if (node_) sequence()->Insert(sequence()->End(), tween.node());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After a 1 s tween and AppendInterval(0.5), the last start is 1, so the joined tween begins
    // with the interval, not after it.
    if (node_) sequence()->Insert(sequence()->lastStart(), tween.node());
    return *this;
}

Sequence& Sequence::Insert(double seconds, const Tween& tween) {
    if (node_) sequence()->Insert(seconds, tween.node());
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (node_) sequence()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    // A callback takes no time but becomes the element placed last, so a following Join starts at
    // its time.
    if (node_) sequence()->InsertCallback(sequence()->End(), std::move(action));
    return *this;
}

Sequence& Sequence::InsertCallback(double seconds, std::function<void()> action) {
    if (node_) sequence()->InsertCallback(seconds, std::move(action));
    return *this;
}

}  // namespace rumbler
