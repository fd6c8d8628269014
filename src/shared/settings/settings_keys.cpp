#include "shared/settings/settings_keys.h"

#include "platform/app/engine.h"
#include "shared/settings/settings_plane.h"

namespace rumbler {

namespace {
// Either key went down this frame. The controller's d-pad and stick arrive as W, A, S and D,
// its A as Space and its B as Escape.
bool Down(const Input& input, Key arrow, Key letter) {
    return input.GetKeyDown(arrow) || input.GetKeyDown(letter);
}
}  // namespace

void HandleSettingsKeys(SettingsPlane& plane) {
    Input& input = Engine::Current().input;
    if (input.GetKeyDown(Key::Escape)) {
        plane.Close();
        return;
    }
    if (Down(input, Key::Up, Key::W)) plane.MoveFocus(-1);
    if (Down(input, Key::Down, Key::S)) plane.MoveFocus(1);
    if (Down(input, Key::Left, Key::A)) plane.Step(-1);
    if (Down(input, Key::Right, Key::D)) plane.Step(1);
    if (Down(input, Key::Enter, Key::Space)) plane.Press();
    // The overlay's own keys: the on-screen focus ring does not move or press on them too.
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Enter}) input.ConsumeKeyDown(k);
}

}  // namespace rumbler
