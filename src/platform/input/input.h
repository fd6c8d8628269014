#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.h"

namespace rumbler {

// The keys the game reads on a desktop. A game controller maps onto the same keys.
enum class Key {
    W,
    A,
    S,
    D,
    Space,
    E,
    Escape,
    Enter,
    Backspace,
    F11,
    Left,
    Right,
    Up,
    Down,
    Z,
    C,
    P,
    Count
};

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
    // Text typed this frame (UTF-8), for input fields.
    const std::string& typedText() const { return typed_; }
    DeviceKind deviceKind() const { return device_; }
    void SetDeviceKind(DeviceKind kind) { device_ = kind; }
    Vec2 screenSize() const { return screen_; }
    void SetScreenSize(Vec2 size) { screen_ = size; }

    // --- feeding (window events, input script, tests) ---
    // Clears this frame's went-down / went-up flags and ages touches (Began → Stationary,
    // Ended/Canceled removed). Called once at the start of every frame.
    void BeginFrame();
    void SetKey(Key k, bool down);
    void SetMousePosition(Vec2 p) {
        mouse_ = p;
        mouseKnown_ = true;
        if (observer_) observer_->OnMouseMove(p);
    }
    void SetMouseButton(bool down);
    // down / move / up of one finger.
    void TouchDown(int id, Vec2 p);
    void TouchMove(int id, Vec2 p);
    void TouchUp(int id, Vec2 p);
    void AddTypedText(std::string_view text) { typed_ += text; }
    // nullptr stops observing; the observer must outlive its use here.
    void SetObserver(InputObserver* observer) { observer_ = observer; }
    // Releases every key, button and touch (window focus lost).
    void ReleaseAll();

  private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    Vec2 mouse_{};
    bool mouseKnown_ = false;
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    std::vector<TouchPoint> touches_;
    std::string typed_;
    DeviceKind device_ = DeviceKind::Desktop;
    InputObserver* observer_ = nullptr;
    Vec2 screen_{1920, 1080};
    TouchPoint* FindTouch(int id);
};

}  // namespace rumbler
