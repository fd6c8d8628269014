#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// Shows the child "cn" in Chinese and the child "en" in any other language, once, when created.
class ChangeCnOrEn : public Component {
public:
    void Awake() override;
};

}  // namespace rumbler
