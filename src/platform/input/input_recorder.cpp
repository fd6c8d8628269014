/*
 * Turns the changes Input reports into lines of an input script. BeginFrame sets the time the
 * frame's lines carry, the callbacks and Applied append to lines_, and EndFrame writes them in one
 * go. Lines added after EndFrame are dropped by the next BeginFrame, so input has to arrive
 * between the two. A failed write sets failed_, which is never reset.
 */
#include "platform/input/input_recorder.h"

#include <charconv>

#include "platform/storage/files.h"

namespace rumbler {

// Coordinates arrive as floats widened to double: 0.1f is written as 0.10000000149011612, which
// the script parser's cast to float turns back into the same value.
std::string ExactNumber(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

namespace {
std::string Position(Vec2 p) {
    return ExactNumber(p.x) + " " + ExactNumber(p.y);
}
}  // namespace

InputRecorder::InputRecorder(const std::string& path, const std::string& header) : out_(OpenOutputFile(path, false)) {
    Write(header);
}

InputRecorder::~InputRecorder() {
    Close();
}

// Closing flushes what is still buffered, so its result counts too. A second call, such as the
// destructor's, finds out_ null and returns the same answer.
bool InputRecorder::Close() {
    if (out_ && std::fclose(out_) != 0) failed_ = true;
    out_ = nullptr;
    return !failed_;
}

void InputRecorder::Write(const std::string& text) {
    if (!out_) {
        failed_ = true;
        return;
    }
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fflush(out_) != 0) failed_ = true;
}

void InputRecorder::BeginFrame(double frameTime) {
    time_ = frameTime;
    lines_.clear();
    lastIsMouseMove_ = false;
}

void InputRecorder::EndFrame() {
    if (lines_.empty()) return;
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    Write(text);
    lines_.clear();
}

void InputRecorder::Add(std::string action, bool replaceLast) {
    if (replaceLast && !lines_.empty()) lines_.pop_back();
    lines_.push_back(ExactNumber(time_) + " " + action);
}

void InputRecorder::OnKey(Key key, bool down) {
    Add(std::string("key ") + KeyName(key) + (down ? " down" : " up"));
    lastIsMouseMove_ = false;
}

// Only the last of several moves in a frame matters, and a press replays as "mouse X Y down",
// which moves there first: a move just before it to the same place says nothing more.
void InputRecorder::OnMouseMove(Vec2 position) {
    Add("mouse " + Position(position) + " move", lastIsMouseMove_);
    lastIsMouseMove_ = true;
    lastMove_ = position;
}

void InputRecorder::OnMouseButton(Vec2 position, bool down) {
    // After a move to (10, 20), a press at (10, 20) replaces the line "mouse 10 20 move" with
    // "mouse 10 20 down"; a press anywhere else keeps both lines.
    const bool samePlace = lastIsMouseMove_ && lastMove_.x == position.x && lastMove_.y == position.y;
    Add("mouse " + Position(position) + (down ? " down" : " up"), samePlace);
    lastIsMouseMove_ = false;
}

void InputRecorder::OnTouch(int id, Vec2 position, TouchChange change) {
    const char* phase = change == TouchChange::Down ? " down" : change == TouchChange::Move ? " move" : " up";
    Add("touch " + std::to_string(id) + " " + Position(position) + phase);
    lastIsMouseMove_ = false;
}

void InputRecorder::OnPadButton(PadButton button, bool down) {
    Add(std::string("pad ") + PadButtonName(button) + (down ? " down" : " up"));
    lastIsMouseMove_ = false;
}

void InputRecorder::OnPadAxis(PadAxis axis, float value) {
    Add(std::string("pad axis ") + PadAxisName(axis) + " " + ExactNumber(value));
    lastIsMouseMove_ = false;
}

void InputRecorder::Applied(const ScriptAction& action, double releaseAt) {
    using K = ScriptAction::Kind;
    switch (action.kind) {
        case K::Tap:
            Add("tap " + action.name);
            break;
        case K::Hold:
            // The length is measured from the frame, not from the script's time: a hold of 2
            // seconds due at 1 but applied at 1.01 is written as 1.99, so its release still falls
            // at 3.
            Add("hold " + action.name + " " + ExactNumber(releaseAt - time_));
            break;
        case K::Event:
            Add("event " + action.name);
            break;
        default:
            return;  // keys, mouse and touches reach Input and are recorded there
    }
    lastIsMouseMove_ = false;
}

}  // namespace rumbler
