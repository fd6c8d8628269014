#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// Types the text already laid out on its own object, once, on its first active frame, and then
// sends "TeachTalkEnd". Hiding and showing the object again does not retype it.
class TalkTextAnim : public Component {
  public:
    void Start() override;
};

}  // namespace rumbler
