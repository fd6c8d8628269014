#pragma once

namespace rumbler {

// Mix-in for a component whose object is a push button the keyboard and the game controller
// can move to and press (with a pointer press at its centre). It is reachable while it is
// active, enabled and the topmost element at its centre, so buttons under an open panel are not.
class IFocusable {
  public:
    virtual ~IFocusable() = default;
};

}  // namespace rumbler
