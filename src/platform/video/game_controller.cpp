/*
 * Translates SDL game controller events into the engine's pad buttons and axes. Handle is the
 * entry point: device events open or close controllers in open_, while button and axis events go
 * through the two mapping functions to Input. The constructor starts SDL's controller subsystem
 * and the destructor closes what is still open before giving the subsystem back.
 */
#include "platform/video/game_controller.h"

#include <string>

#include "platform/log/log.h"

namespace rumbler {

PadButton PadButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            // Count serves as "no such button", so callers get a value outside the real buttons
            // instead of an error.
            return PadButton::Count;
    }
}

PadAxis PadAxisOf(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadAxis::RightTrigger;
        default:
            return PadAxis::Count;
    }
}

GameControllers::GameControllers() {
    initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

GameControllers::~GameControllers() {
    for (auto* c : open_) SDL_GameControllerClose(c);
    // SDL counts subsystem starts, so a quit is owed only for a start that succeeded.
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllers::Open(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    // A controller that fails to open is skipped and gets no entry, so open_ never holds null.
    if (!c) return;
    open_.push_back(c);
    const char* name = SDL_GameControllerName(c);
    // SDL may return no name, and building a string from a null pointer is undefined.
    Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed"));
}

void GameControllers::Close(SDL_JoystickID instance, Input& input) {
    // The instance id has to be read before the controller is closed, because closing frees it.
    std::erase_if(open_, [&](SDL_GameController* c) {
        bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instance;
        if (gone) SDL_GameControllerClose(c);
        return gone;
    });
    // What the unplugged controller held must not stay pressed.
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) input.SetPadButton(PadButton(b), false);
    // Neither setter is told which controller it concerns, so this resets the pad state for all of
    // them, even when no entry matched.
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) input.SetPadAxis(PadAxis(a), 0);
    Log::Info("game controller disconnected");
}

bool GameControllers::Handle(const SDL_Event& e, Input& input) {
    // The largest positive value of SDL's 16-bit axis: 32767 becomes 1 and 16384 about 0.5.
    constexpr float kAxisRange = 32767.f;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, but for a removed one it is an
            // instance id; the two are not interchangeable.
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which, input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // One call serves both event types, the comparison giving true for down and false for
            // up. An unmapped button is passed on as Count, and the event still counts as handled.
            input.SetPadButton(PadButtonOf(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            input.SetPadAxis(PadAxisOf(e.caxis.axis), static_cast<float>(e.caxis.value) / kAxisRange);
            return true;
        default:
            return false;
    }
}

}  // namespace rumbler
