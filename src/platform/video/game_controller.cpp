#include "platform/video/game_controller.h"

namespace rumbler {

namespace {

Key ButtonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::A;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::D;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::W;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::S;
        case SDL_CONTROLLER_BUTTON_A: return Key::Space;
        case SDL_CONTROLLER_BUTTON_X: case SDL_CONTROLLER_BUTTON_B: return Key::E;
        case SDL_CONTROLLER_BUTTON_START: return Key::Escape;
        default: return Key::Count;
    }
}

}  // namespace

GameControllers::GameControllers() {
    initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

GameControllers::~GameControllers() {
    for (auto* c : open_) SDL_GameControllerClose(c);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameControllers::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (auto* c = SDL_GameControllerOpen(e.cdevice.which)) open_.push_back(c);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(open_, [&](SDL_GameController* c) {
                bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == e.cdevice.which;
                if (gone) SDL_GameControllerClose(c);
                return gone;
            });
            fromButtons_ = {};
            fromStick_ = {};
            Refresh(input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Key k = ButtonKey(e.cbutton.button);
            if (k != Key::Count) fromButtons_[size_t(k)] = e.type == SDL_CONTROLLERBUTTONDOWN;
            Refresh(input);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            int v = e.caxis.value;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                fromStick_[size_t(Key::A)] = v < -kStickDeadZone;
                fromStick_[size_t(Key::D)] = v > kStickDeadZone;
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {  // SDL's y axis points down
                fromStick_[size_t(Key::W)] = v < -kStickDeadZone;
                fromStick_[size_t(Key::S)] = v > kStickDeadZone;
            }
            Refresh(input);
            return true;
        }
        default: return false;
    }
}

void GameControllers::Refresh(Input& input) {
    for (size_t i = 0; i < held_.size(); ++i) {
        bool want = fromButtons_[i] || fromStick_[i];
        if (want != held_[i]) input.SetKey(Key(i), want);
        held_[i] = want;
    }
}

}  // namespace rumbler
