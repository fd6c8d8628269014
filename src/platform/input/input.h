#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/pad.h"
#include "platform/math/vec.h"

namespace rumbler {

// The keys the game reads on a desktop. A game controller also presses the driver's keys: the
// d-pad and the left stick W A S D, A Space, X and Y E, B and Start Escape.
enum class Key { W, A, S, D, Space, E, Escape, Enter, Backspace, F11, Left, Right, Up, Down, Z, C, P, Count };

// "w", "space", "escape", … (case-insensitive); Key::Count when unknown.
Key KeyFromName(std::string_view name);
const char* KeyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TouchPoint {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

enum class DeviceKind { Desktop, Touch };

// Sees every change fed into Input, in the order it is fed (the input recorder).
class InputObserver {
  public:
    virtual ~InputObserver() = default;
    virtual void OnKey(Key key, bool down) = 0;
    virtual void OnMouseMove(Vec2 position) = 0;
    virtual void OnMouseButton(Vec2 position, bool down) = 0;
    enum class TouchChange { Down, Move, Up };
    virtual void OnTouch(int id, Vec2 position, TouchChange change) = 0;
    virtual void OnPadButton(PadButton /*button*/, bool /*down*/) {}
    virtual void OnPadAxis(PadAxis /*axis*/, float /*value*/) {}
};

// Input state of the current frame, fed by window events or by an input script.
// Screen positions are pixels with the origin at the bottom-left corner.
class Input {
  public:
    // --- queries ---
    Vec2 mousePosition() const { return mouse_; }
    // A mouse has moved or clicked at least once: before that its position means nothing.
    bool mouseKnown() const { return mouseKnown_; }
    bool GetMouseButton(int button = 0) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonDown(int button = 0) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button = 0) const { return button == 0 && mouseUp_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const TouchPoint& GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }
    const std::vector<TouchPoint>& touches() const { return touches_; }
    bool GetKey(Key k) const { return held_[Index(k)]; }
    bool GetKeyDown(Key k) const { return down_[Index(k)]; }
    bool GetKeyUp(Key k) const { return up_[Index(k)]; }
    // The frame's press of `k` was used up (by the focus); later readers see no press.
    void ConsumeKeyDown(Key k) { down_[Index(k)] = false; }
    // Game controllers (all of them together).
    bool GetPadButton(PadButton b) const { return padHeld_[PadIndex(b)]; }
    bool GetPadButtonDown(PadButton b) const { return padDown_[PadIndex(b)]; }
    // -1 to 1; the sticks' y axes point down, as controllers report them.
    float GetPadAxis(PadAxis a) const { return axes_[static_cast<size_t>(a)]; }
    // Text typed this frame (UTF-8), for input fields.
    const std::string& typedText() const { return typed_; }
    DeviceKind deviceKind() const { return device_; }
    void SetDeviceKind(DeviceKind kind) { device_ = kind; }
    Vec2 screenSize() const { return screen_; }
    // The window is on screen and has the keyboard; false while minimised or behind another.
    bool windowActive() const { return !windowMinimised_ && windowFocused_; }
    bool windowMinimised() const { return windowMinimised_; }
    bool windowFocused() const { return windowFocused_; }
    void SetScreenSize(Vec2 size) { screen_ = size; }

    // --- feeding (window events, input script, tests) ---
    // Clears this frame's went-down / went-up flags and ages touches (Began → Stationary,
    // Ended/Canceled removed). Called once at the start of every frame.
    void BeginFrame();
    void SetKey(Key k, bool down);
    void SetPadButton(PadButton b, bool down);
    // Clamped to -1..1.
    void SetPadAxis(PadAxis a, float value);
    void SetMousePosition(Vec2 p) {
        mouse_ = p;
        mouseKnown_ = true;
        if (observer_) observer_->OnMouseMove(p);
    }
    void SetMouseButton(bool down);
    // The controller's cursor drives the mouse; not reported to the observer, whose recording
    // holds the controller's own input, which makes the same moves on replay.
    void SetPadCursor(Vec2 p) {
        mouse_ = p;
        mouseKnown_ = true;
    }
    void SetPadCursorButton(bool down);
    // down / move / up of one finger.
    void TouchDown(int id, Vec2 p);
    void TouchMove(int id, Vec2 p);
    void TouchUp(int id, Vec2 p);
    void AddTypedText(std::string_view text) { typed_ += text; }
    void SetWindowMinimised(bool minimised) { windowMinimised_ = minimised; }
    // Losing the focus also lets go of everything held, as the keys' releases go elsewhere.
    void SetWindowFocused(bool focused) {
        if (!focused) ReleaseAll();
        windowFocused_ = focused;
    }
    // nullptr stops observing; the observer must outlive its use here.
    void SetObserver(InputObserver* observer) { observer_ = observer; }
    // Releases every key, button and touch (window focus lost).
    void ReleaseAll();

  private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static size_t PadIndex(PadButton b) { return static_cast<size_t>(b); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    // What the keyboard and the controllers each hold; a key is held while either does.
    std::array<bool, kKeys> fromKeyboard_{}, fromPad_{};
    std::array<bool, kPadButtons> padHeld_{}, padDown_{};
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes_{};
    Vec2 mouse_{};
    bool mouseKnown_ = false;
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    std::vector<TouchPoint> touches_;
    std::string typed_;
    DeviceKind device_ = DeviceKind::Desktop;
    InputObserver* observer_ = nullptr;
    Vec2 screen_{1920, 1080};
    bool windowMinimised_ = false, windowFocused_ = true;
    TouchPoint* FindTouch(int id);
    void UpdateKey(size_t i);
    void RefreshPadKeys();
};

}  // namespace rumbler
