#include "vehicle/driver/driver_input.h"

#include "platform/app/engine.h"

namespace rumbler {
namespace {

bool TouchKey(const TouchDriverInput& hud, DriverKey key) {
    switch (key) {
        case DriverKey::W:
            return hud.up;
        case DriverKey::S:
            return hud.down;
        case DriverKey::A:
            return hud.left;
        case DriverKey::D:
            return hud.right;
        case DriverKey::Space:
            return hud.jump;
        case DriverKey::E:
            return hud.grab;
    }
    return false;
}

// The game controller is mapped onto these same keys by the platform.
bool KeyboardKey(const Input& input, DriverKey key) {
    switch (key) {
        case DriverKey::W:
            return input.GetKey(Key::W);
        case DriverKey::S:
            return input.GetKey(Key::S);
        case DriverKey::A:
            return input.GetKey(Key::A);
        case DriverKey::D:
            return input.GetKey(Key::D);
        case DriverKey::Space:
            return input.GetKeyDown(Key::Space);
        case DriverKey::E:
            return input.GetKeyDown(Key::E);
    }
    return false;
}

bool RawDriverKey(DriverKey key) {
    Engine& engine = Engine::Current();
    TouchDriverInput& touch = engine.System<TouchDriverInput>();
    if (touch.allows && !touch.allows(key)) return false;
    if (touch.source) touch.source(touch);
    bool hud = TouchKey(touch, key);
    if (engine.input.deviceKind() == DeviceKind::Touch) return hud;
    return hud || KeyboardKey(engine.input, key);
}

}  // namespace

// On a touch device only the HUD counts; on a desktop the keyboard and the HUD (worked with the
// mouse) both do, so a player is never stuck with one of them. Up and down held together cancel:
// otherwise the driver would get on and off a ladder's end on every frame.
bool GetDriverKey(DriverKey key) {
    if (key == DriverKey::W || key == DriverKey::S) {
        const DriverKey other = key == DriverKey::W ? DriverKey::S : DriverKey::W;
        return RawDriverKey(key) && !RawDriverKey(other);
    }
    return RawDriverKey(key);
}

}  // namespace rumbler
