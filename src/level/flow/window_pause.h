#pragma once

namespace rumbler {

// Pauses the level, with its music, while the window is minimised or behind another one, and
// resumes it on return. A game the player paused (the pause menu, a panel) stays paused.
class WindowPause {
  public:
    // Called once a frame by the level.
    void Follow();

  private:
    bool pausedForWindow_ = false;
};

}  // namespace rumbler
