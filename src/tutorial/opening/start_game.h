#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// The title screen's start panel: a pulsing "Start" button over the map music. The first press
// ever shows the opening story (the sibling "Story"); every later press goes to the garage.
// Enter and Space press the button for players on a keyboard.
class StartGame : public Component {
  public:
    static constexpr const char* kStoryEndKey = "StartStoryEnd";  // 1 once the story has started
    static constexpr float kPulseScale = 1.2f;                    // the button grows to this and back
    static constexpr double kPulseSeconds = 1;                    // each way

    void Start() override;
    void Update() override;

    // What the start button does.
    void Press();
};

}  // namespace rumbler
