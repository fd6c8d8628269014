#pragma once
#include <string>
#include <vector>

#include "platform/app/engine_system.h"
#include "platform/math/vec.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;

// Presses and releases UI elements named by path for input scripts (tap, hold), through the
// event system's synthetic pointers, so a scripted press travels the same way as a real one.
class UiScriptTaps : public EngineSystem {
  public:
    // Down: finds the element (see FindUiElement) and presses a pointer at its centre; answers
    // the error when the path names none or several. Up: releases the pointer pressed for that
    // path, at the element's centre if it is still there, else where it went down.
    std::string Press(const std::string& path, bool down);

  private:
    struct Held {
        std::string path;
        int pointerId;
        Ref<GameObject> element;
        Vec2 position;
    };
    std::vector<Held> held_;
    int FreePointerId() const;
};

}  // namespace rumbler
