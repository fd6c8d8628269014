#pragma once

#include <functional>

#include "platform/app/engine_system.h"

namespace rumbler {

// The six inputs the driver reads.
enum class DriverKey { W, A, S, D, Space, E };

// The touch HUD's side of the driver's input: the steering pad writes the four held directions,
// the "跳" and "抓" buttons raise jump and grab for the frame they are pressed in. One per engine:
// Engine::Current().System<TouchDriverInput>().
class TouchDriverInput : public EngineSystem {
  public:
    bool up = false, down = false, left = false, right = false;  // held
    bool jump = false, grab = false;                             // this frame only
    // The HUD of the running scene refreshes the fields through this before each read, so the
    // driver sees this frame's presses whichever of the two updates first.
    std::function<void(TouchDriverInput&)> source;
    // A HUD that restricts the controls (the tutorial drive) says here which keys count at all;
    // it holds the keyboard and the game controller to the same rules as its own buttons.
    std::function<bool(DriverKey)> allows;

    // The one-frame presses end with the frame.
    void EndFrame() override { jump = grab = false; }
};

// The state of `key` this frame: from the HUD on a touch device; on a desktop from the HUD or
// the keyboard and game controller (directions while held, Space and E in the frame they go down).
// W and S held together read as neither.
bool GetDriverKey(DriverKey key);

}  // namespace rumbler
