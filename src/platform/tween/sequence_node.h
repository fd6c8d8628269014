#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_node.h"

namespace rumbler {

// A timeline of tweens and callbacks, each placed at a time in seconds from the sequence's
// start. Children start (read their start values) when the timeline first reaches them, so a
// chained move starts where the one before it ended. Callbacks run when the timeline passes
// their time going forwards. Incremental loops play as Restart. Defaults to linear easing:
// the sequence's own ease bends its whole timeline.
class SequenceNode final : public TweenNode {
  public:
    SequenceNode() { ease = Ease::Linear; }

    // Places `child` at `at` seconds; the child is driven by this sequence from then on.
    // Endless loops are cut to one play and speed-based timing is ignored inside a sequence.
    void Insert(double at, std::shared_ptr<TweenNode> child);
    void InsertCallback(double at, std::function<void()> callback);
    // Seconds from the start to the end of the last element (intervals included).
    double End() const { return duration; }
    // Start time of the element placed last.
    double lastStart() const { return lastStart_; }
    // An empty stretch of `seconds` after everything placed so far.
    void AppendInterval(double seconds);

  protected:
    void Apply(float t, int loop) override;
    void Release() override;
    // Back to the start without running callbacks; they run again as the timeline passes them.
    void Rewind() override {
        loop_ = 0;
        Goto(0);
        position_ = kBeforeStart;
    }

  private:
    static constexpr double kBeforeStart = -1;
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenNode> tween;  // or a callback
        std::function<void()> callback;
        double shown = kBeforeStart;  // the child's time last shown
    };
    std::vector<Entry> entries_;
    double position_ = kBeforeStart;  // timeline seconds last shown
    int loop_ = 0;
    double lastStart_ = 0;

    void ExtendTo(double end);
    void MoveTo(double position);
    // False when the sequence was killed by a callback.
    bool Visit(Entry& entry, double position, bool forwards);
};

}  // namespace rumbler
