#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class InputField;

// A command field for testers: whatever is typed and confirmed is sent as an event name.
class CmdEditor : public Component {
  public:
    Ref<InputField> inputField;  // on its own object

    void Awake() override;
    void Start() override;
};

}  // namespace rumbler
