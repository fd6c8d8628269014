#pragma once
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class Animator;

// The opening story: the animator on "Mask" shows its four panels one by one, each after the
// waiting time of the one before; once the last has had its time a tap (or Enter or Space)
// loads the guided first garage visit. Escape skips the story at any time.
class StartStory : public Component {
  public:
    static constexpr const char* kNextTrigger = "next";
    static constexpr const char* kGuideScene = "StartTeachHouse";

    Ref<Animator> anim;                    // on "Mask"
    bool canSet = true;                    // the next panel may be triggered
    std::vector<float> times{2, 2, 2, 3};  // seconds after each remaining panel

    void Start() override;
    void Update() override;

  private:
    bool leaving_ = false;

    void Leave();
};

}  // namespace rumbler
