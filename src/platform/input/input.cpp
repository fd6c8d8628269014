#include "platform/input/input.h"

#include <algorithm>
#include <cctype>

namespace rumbler {

namespace {
constexpr const char* kKeyNames[] = {"w",      "a",     "s",         "d",   "space", "e",
                                     "escape", "enter", "backspace", "f11", "left",  "right",
                                     "up",     "down",  "z",         "c",     "p"};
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
    up_.fill(false);
    mouseDown_ = mouseUp_ = false;
    typed_.clear();
    std::erase_if(touches_, [](const TouchPoint& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;
}

void Input::SetKey(Key k, bool down) {
    if (k == Key::Count) return;
    if (observer_) observer_->OnKey(k, down);
    size_t i = Index(k);
    if (down && !held_[i]) down_[i] = true;
    if (!down && held_[i]) up_[i] = true;
    held_[i] = down;
}

void Input::SetMouseButton(bool down) {
    if (observer_) observer_->OnMouseButton(mouse_, down);
    mouseKnown_ = true;
    if (down && !mouseHeld_) mouseDown_ = true;
    if (!down && mouseHeld_) mouseUp_ = true;
    mouseHeld_ = down;
}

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
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int id, Vec2 p) {
    if (observer_) observer_->OnTouch(id, p, InputObserver::TouchChange::Up);
    if (TouchPoint* t = FindTouch(id)) {
        t->position = p;
        t->phase = TouchPhase::Ended;
    }
}

void Input::ReleaseAll() {
    for (size_t i = 0; i < kKeys; ++i)
        if (held_[i]) SetKey(static_cast<Key>(i), false);
    SetMouseButton(false);
    for (auto& t : touches_) {
        if (observer_) observer_->OnTouch(t.fingerId, t.position, InputObserver::TouchChange::Up);
        t.phase = TouchPhase::Canceled;
    }
}

}  // namespace rumbler
