#pragma once
#include <string>

#include "platform/math/vec.h"

namespace rumbler {

class Input;

// Where frames go: a window, or an offscreen surface in headless runs.
class Display {
  public:
    virtual ~Display() = default;
    // Feeds window events into `input`; false once the user closed the window.
    virtual bool PollEvents(Input& input) = 0;
    // Shows the frame the render system drew.
    virtual void Present() = 0;
    // Saves the last rendered frame as PNG; false (and logged) on failure.
    virtual bool SaveScreenshot(const std::string& file) = 0;
    // Drawable size in pixels.
    virtual Vec2 size() const = 0;
    virtual bool headless() const = 0;
};

}  // namespace rumbler
