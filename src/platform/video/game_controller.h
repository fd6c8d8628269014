#pragma once
#include <SDL.h>

#include <vector>

#include "platform/input/input.h"

namespace rumbler {

// Opens every game controller, also those plugged in while the game runs, and feeds their
// buttons and axes into Input (which maps them onto the driver's keys as well).
class GameControllers {
  public:
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Handles controller events; false for any other event.
    bool Handle(const SDL_Event& event, Input& input);
    size_t openCount() const { return open_.size(); }

  private:
    std::vector<SDL_GameController*> open_;
    bool initialised_ = false;
    void Open(int deviceIndex);
    void Close(SDL_JoystickID instance, Input& input);
};

// The engine's name for an SDL controller button or axis (Count for those the game does not use).
PadButton PadButtonOf(Uint8 sdlButton);
PadAxis PadAxisOf(Uint8 sdlAxis);

}  // namespace rumbler
