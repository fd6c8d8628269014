#pragma once
#include <SDL.h>

#include <array>
#include <vector>

#include "platform/input/input.h"

namespace rumbler {

// Game controllers mapped onto the driver's keys: left stick and d-pad → A D W S, the A button
// → Space, X and B → E. Each key is pressed and released only when the controller's own view
// of it changes, so the keyboard and the controller can be used together.
class GameControllers {
public:
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Handles controller events; false for any other event.
    bool Handle(const SDL_Event& event, Input& input);

    static constexpr int kStickDeadZone = 12000;  // of ±32767

private:
    std::vector<SDL_GameController*> open_;
    std::array<bool, size_t(Key::Count)> held_{};
    std::array<bool, size_t(Key::Count)> fromButtons_{};
    std::array<bool, size_t(Key::Count)> fromStick_{};
    bool initialised_ = false;
    void Refresh(Input& input);
};

}  // namespace rumbler
