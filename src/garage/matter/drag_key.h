#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// A picture of the key item: its children are the four end-station machines, and it shows the
// one the next new level will have (drawn on every garage visit).
class DragKey : public Component {
  public:
    void Start() override;
};

}  // namespace rumbler
