/*
 * Turns key, mouse, touch and controller changes into the state a frame reads. A change is
 * compared with what was held before, which sets pressed and released flags that last until the
 * next BeginFrame. Keyboard and controllers keep separate key states that UpdateKey merges.
 * BeginFrame has to run before a frame's input is fed, since it wipes flags set earlier.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cctype>

namespace rumbler {

namespace {
// Indexed by the Key value, so the order must follow the enum; the assert below checks only the
// length.
constexpr const char* kKeyNames[] = {"w",   "a",    "s",     "d",  "space", "e", "escape", "enter", "backspace",
                                     "f11", "left", "right", "up", "down",  "z", "c",      "p"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));
}  // namespace

Key KeyFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "return") lower = "enter";
    for (size_t i = 0; i < std::size(kKeyNames); ++i)
        if (lower == kKeyNames[i]) return static_cast<Key>(i);
    return Key::Count;
}

const char* KeyName(Key key) {
    return key == Key::Count ? "?" : kKeyNames[static_cast<size_t>(key)];
}

void Input::BeginFrame() {
    down_.fill(false);
    padDown_.fill(false);
    up_.fill(false);
    mouseDown_ = mouseUp_ = false;
    typed_.clear();
    // Finished touches go first: the loop below would turn them Stationary and keep them alive.
    std::erase_if(touches_,
                  [](const TouchPoint& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;
}

void Input::SetKey(Key k, bool down) {
    if (k == Key::Count) return;
    if (observer_) observer_->OnKey(k, down);
    fromKeyboard_[Index(k)] = down;
    UpdateKey(Index(k));
}

// Flags come from the merged state. With W held on the keyboard, pressing the d-pad up sets no
// second down_, and releasing the keyboard's W sets no up_ until the d-pad lets go too.
void Input::UpdateKey(size_t i) {
    const bool now = fromKeyboard_[i] || fromPad_[i];
    if (now && !held_[i]) down_[i] = true;
    if (!now && held_[i]) up_[i] = true;
    held_[i] = now;
}

void Input::SetPadButton(PadButton b, bool down) {
    if (b == PadButton::Count) return;
    if (observer_) observer_->OnPadButton(b, down);
    const size_t i = PadIndex(b);
    if (down && !padHeld_[i]) padDown_[i] = true;
    padHeld_[i] = down;
    RefreshPadKeys();
}

void Input::SetPadAxis(PadAxis a, float value) {
    if (a == PadAxis::Count) return;
    value = std::clamp(value, -1.f, 1.f);
    // Reported after clamping, so a recorded value stays within the range the script parser
    // accepts.
    if (observer_) observer_->OnPadAxis(a, value);
    axes_[static_cast<size_t>(a)] = value;
    RefreshPadKeys();
}

// The driver's keys as the controllers press them.
void Input::RefreshPadKeys() {
    auto button = [this](PadButton b) { return padHeld_[PadIndex(b)]; };
    const float x = GetPadAxis(PadAxis::LeftX), y = GetPadAxis(PadAxis::LeftY);
    // Rebuilt from all inputs on each change, as several can hold one key: releasing the d-pad's
    // left keeps A while the stick still points left.
    std::array<bool, kKeys> want{};
    want[Index(Key::A)] = button(PadButton::DpadLeft) || x < -kPadStickDeadZone;
    want[Index(Key::D)] = button(PadButton::DpadRight) || x > kPadStickDeadZone;
    want[Index(Key::W)] = button(PadButton::DpadUp) || y < -kPadStickDeadZone;
    want[Index(Key::S)] = button(PadButton::DpadDown) || y > kPadStickDeadZone;
    want[Index(Key::Space)] = button(PadButton::A);
    want[Index(Key::E)] = button(PadButton::X) || button(PadButton::Y);
    want[Index(Key::Escape)] = button(PadButton::B) || button(PadButton::Start);
    for (size_t i = 0; i < kKeys; ++i) {
        if (want[i] == fromPad_[i]) continue;
        fromPad_[i] = want[i];
        UpdateKey(i);
    }
}

void Input::SetMouseButton(bool down) {
    if (observer_) observer_->OnMouseButton(mouse_, down);
    SetPadCursorButton(down);
}

void Input::SetPadCursorButton(bool down) {
    mouseKnown_ = true;
    if (down && !mouseHeld_) mouseDown_ = true;
    if (!down && mouseHeld_) mouseUp_ = true;
    mouseHeld_ = down;
}

// An ended touch stays listed until the next BeginFrame but is not matched, so the same finger
// landing again in that frame gets an entry of its own.
TouchPoint* Input::FindTouch(int id) {
    for (auto& t : touches_)
        if (t.fingerId == id && t.phase != TouchPhase::Ended) return &t;
    return nullptr;
}

void Input::TouchDown(int id, Vec2 p) {
    if (observer_) observer_->OnTouch(id, p, InputObserver::TouchChange::Down);
    if (TouchPoint* t = FindTouch(id)) {
        t->position = p;
        return;
    }
    touches_.push_back({id, p, TouchPhase::Began});
}

void Input::TouchMove(int id, Vec2 p) {
    if (observer_) observer_->OnTouch(id, p, InputObserver::TouchChange::Move);
    TouchPoint* t = FindTouch(id);
    if (!t) return;
    t->position = p;
    // Began survives a move in the same frame, so readers still see the touch start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int id, Vec2 p) {
    if (observer_) observer_->OnTouch(id, p, InputObserver::TouchChange::Up);
    if (TouchPoint* t = FindTouch(id)) {
        t->position = p;
        t->phase = TouchPhase::Ended;
    }
}

// Keys, buttons and axes go through their setters, so the observer sees the releases; touches are
// reported here because TouchUp would mark them Ended, not Canceled.
void Input::ReleaseAll() {
    for (size_t i = 0; i < kKeys; ++i)
        if (fromKeyboard_[i]) SetKey(static_cast<Key>(i), false);
    for (size_t i = 0; i < kPadButtons; ++i)
        if (padHeld_[i]) SetPadButton(static_cast<PadButton>(i), false);
    for (size_t i = 0; i < axes_.size(); ++i)
        if (axes_[i] != 0) SetPadAxis(static_cast<PadAxis>(i), 0);
    SetMouseButton(false);
    for (auto& t : touches_) {
        if (observer_) observer_->OnTouch(t.fingerId, t.position, InputObserver::TouchChange::Up);
        t.phase = TouchPhase::Canceled;
    }
}

}  // namespace rumbler
