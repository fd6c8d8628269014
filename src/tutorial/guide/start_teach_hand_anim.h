#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/tween/tween.h"

namespace rumbler {

class RectTransform;

// The guide's hand: it tilts at "pos_1" (the key item in the palette), slides to "pos_2" (a
// hook on the vehicle) and straightens, over and over, to show the drag the child should make.
class StartTeachHandAnim : public Component {
  public:
    static constexpr float kTiltDegrees = 20;
    static constexpr double kTiltSeconds = 1;
    static constexpr double kSlideSeconds = 2.5;

    Ref<RectTransform> pos1;      // "pos_1"
    Ref<RectTransform> pos2;      // "pos_2"
    Ref<RectTransform> handAnim;  // "hand"

    void Start() override;

  private:
    Sequence gesture_;
};

}  // namespace rumbler
