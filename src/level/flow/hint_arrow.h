#pragma once
#include <cstdint>
#include <string>

#include "platform/objects/component.h"

namespace rumbler {

// A bouncing arrow that points at the next thing to do, so a child who cannot read yet sees
// the first steps of a level. Its children are the picture: they show from the event `showOn`
// (from the start when it is empty) until the event `hideOn`, after which the hint is done.
class HintArrow : public Component {
  public:
    std::string showOn;
    std::string hideOn;
    // The content level the hint teaches; 0 shows it in every level.
    int32_t onlyLevel = 0;
    // Bob the pictures up and down; off where an animation of their own moves them.
    bool bounce = true;

    bool shown() const { return phase_ == Phase::Shown; }

    void Start() override;

  private:
    enum class Phase { Waiting, Shown, Done };
    Phase phase_ = Phase::Waiting;

    void Show();
    void Hide();
    void SetChildrenShown(bool shown);
};

}  // namespace rumbler
