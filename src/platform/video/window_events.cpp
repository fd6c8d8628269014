/*
 * Turns SDL events into changes of the engine's input state. FeedInputEvent picks the handling by
 * event type, uses KeyFromScancode for keys and brings mouse and finger positions into one pixel
 * space with y pointing up. Nothing is kept between calls; the state lives in the Input passed in.
 */
#include "platform/video/window_events.h"

namespace rumbler {

// Scancodes stand for places on the keyboard, not letters, so the W, A, S, D group keeps its shape
// on other layouts: on a French keyboard Key::W is the key printed Z.
Key KeyFromScancode(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_E:
            return Key::E;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_F11:
            return Key::F11;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_Z:
            return Key::Z;
        case SDL_SCANCODE_C:
            return Key::C;
        case SDL_SCANCODE_P:
            return Key::P;
        default:
            return Key::Count;
    }
}

bool FeedInputEvent(const SDL_Event& e, Vec2 windowSize, Vec2 pixelSize, Input& input) {
    // A window side of 0 gives a scale of 1 instead of a division by zero.
    float sx = windowSize.x > 0 ? pixelSize.x / windowSize.x : 1,
          sy = windowSize.y > 0 ? pixelSize.y / windowSize.y : 1;
    // In a 1280 by 720 window with 2560 by 1440 pixels, the mouse at (100, 50) becomes (200,
    // 1340).
    auto mouse = [&](int x, int y) { return Vec2{float(x) * sx, pixelSize.y - float(y) * sy}; };
    // SDL gives finger positions as fractions of the window, so they need no window size: (0.25,
    // 0.25) there becomes (640, 1080).
    auto finger = [&](float x, float y) { return Vec2{x * pixelSize.x, (1 - y) * pixelSize.y}; };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k = KeyFromScancode(e.key.keysym.scancode);
            // Unmapped keys and repeats change nothing, yet still count as handled.
            if (k != Key::Count && !e.key.repeat) input.SetKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            input.AddTypedText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // touches arrive as fingers
            input.SetMousePosition(mouse(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events; taking those too would count a touch twice
            // and switch the device kind back to Desktop.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            input.SetDeviceKind(DeviceKind::Desktop);
            input.SetMousePosition(mouse(e.button.x, e.button.y));
            input.SetMouseButton(e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        case SDL_FINGERDOWN:
            input.SetDeviceKind(DeviceKind::Touch);
            // The three finger cases narrow the id in the same way, so a finger keeps one number
            // from down to up.
            input.TouchDown(int(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            input.TouchMove(int(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            input.TouchUp(int(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
            return true;
        default:
            return false;
    }
}

}  // namespace rumbler
