// Controller events as SDL delivers them, without a controller: each reaches Input by its name.
#include "platform/video/game_controller.h"

#include <gtest/gtest.h>

namespace rumbler {
namespace {

// The braces zero the event before its button fields are set, so the fields not named here hold no
// random values.
SDL_Event Button(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    return e;
}

SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST(GameControllers, FeedButtonsAndAxesIntoInputAndLetGoOfAllOnUnplugging) {
    GameControllers controllers;
    Input input;
    // Handle answers true for an event it uses. Input.BeginFrame is not called in this test, so
    // GetKeyDown still sees the press.
    EXPECT_TRUE(controllers.Handle(Button(SDL_CONTROLLER_BUTTON_START, true), input));
    EXPECT_TRUE(input.GetPadButton(PadButton::Start));
    EXPECT_TRUE(input.GetKeyDown(Key::Escape)) << "Start opens the pause menu";
    controllers.Handle(Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true), input);
    // SDL's vertical axis grows downwards, so pushing the stick up is negative; -32767 becomes -1
    // and also holds W.
    controllers.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767), input);
    EXPECT_FLOAT_EQ(input.GetPadAxis(PadAxis::LeftY), -1.f);
    EXPECT_TRUE(input.GetKey(Key::W)) << "stick up";
    EXPECT_TRUE(input.GetKey(Key::D));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // No controller with this id was added before, yet the removal must still release the buttons,
    // axis and keys held above.
    removed.cdevice.which = 7;
    EXPECT_TRUE(controllers.Handle(removed, input));
    for (Key k : {Key::Escape, Key::W, Key::D}) EXPECT_FALSE(input.GetKey(k)) << KeyName(k);
    EXPECT_FLOAT_EQ(input.GetPadAxis(PadAxis::LeftY), 0.f);
    SDL_Event other{};
    // A keyboard event is not the controllers' business, and false tells the caller so.
    other.type = SDL_KEYDOWN;
    EXPECT_FALSE(controllers.Handle(other, input));
}

TEST(GameControllers, NamesEveryButtonTheGameReadsAsTheScriptDoes) {
    EXPECT_EQ(PadButtonOf(SDL_CONTROLLER_BUTTON_A), PadButtonFromName("a"));
    EXPECT_EQ(PadButtonOf(SDL_CONTROLLER_BUTTON_DPAD_LEFT), PadButtonFromName("dpleft"));
    EXPECT_EQ(PadAxisOf(SDL_CONTROLLER_AXIS_RIGHTY), PadAxisFromName("righty"));
    // Count is the answer for a button without a counterpart, so it must not be used as a button.
    EXPECT_EQ(PadButtonOf(SDL_CONTROLLER_BUTTON_GUIDE), PadButton::Count);
}

}  // namespace
}  // namespace rumbler
