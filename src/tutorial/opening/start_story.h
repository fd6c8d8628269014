#pragma once
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "tutorial/speech/voice.h"

namespace rumbler {

class Animator;

// The opening story: the animator on "Mask" shows its four panels one by one, each after the
// waiting time of the one before; once the last has had its time a tap (or Enter or Space)
// loads the guided first garage visit. Escape skips the story at any time. Each picture's line is
// read aloud as the picture appears.
class StartStory : public Component {
  public:
    static constexpr const char* kNextTrigger = "next";
    static constexpr const char* kGuideScene = "StartTeachHouse";

    Ref<Animator> anim;                    // on "Mask"
    bool canSet = true;                    // the next panel may be triggered
    std::vector<float> times{2, 2, 2, 3};  // seconds after each remaining panel

    void Start() override;
    void Update() override;

    const Voice& voice() const { return voice_; }

  private:
    bool leaving_ = false;
    int shown_ = 0;  // pictures triggered so far
    Voice voice_;

    void Leave();
};

}  // namespace rumbler
