#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// Shows the child "cn" in Chinese and the child "en" in any other language, when created and
// again whenever the player switches the language.
class ChangeCnOrEn : public Component {
  public:
    void Awake() override;

  private:
    void Show();
};

}  // namespace rumbler
