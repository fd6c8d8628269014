/*
 * Reads timed actions from text and plays them into Input frame by frame. ParseInputScript strips
 * comments, hands each line to ParseLine and checks that times do not go backwards;
 * LoadInputScript does the same for a file. InputScriptPlayer::Apply then walks the actions with
 * next_, feeding keys, mouse, touches, controllers and window changes to Input, and taps, holds
 * and events to the ScriptTargets callbacks. Presses of interface elements wait in holds_ until
 * their release is due.
 */
#include "platform/input/input_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/input/input.h"
#include "platform/storage/files.h"

namespace rumbler {

namespace {

// Times and hold lengths beyond a day of play, and positions beyond this many pixels from the
// screen, are mistakes rather than input.
constexpr double kMaxSeconds = 24 * 60 * 60;
constexpr double kMaxPixels = 1e5;

// A finite number (from_chars alone takes "nan" and "inf").
bool Number(const std::string& s, double& out) {
    // The parse must reach the end of the text: "12px" starts with a number but is refused.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}
bool Seconds(const std::string& s, double& out) {
    return Number(s, out) && out >= 0 && out <= kMaxSeconds;
}
bool Number(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// A screen coordinate.
bool Number(const std::string& s, float& out) {
    double d = 0;
    if (!Number(s, d) || std::fabs(d) > kMaxPixels) return false;
    out = static_cast<float>(d);
    return true;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The text after the first `skip` words, trimmed (event names and paths may hold spaces).
std::string Rest(const std::string& line, size_t skip) {
    size_t pos = 0;
    // Each pass steps over blanks and then one word. For "1.5 tap Main Menu/Play" with skip 2, pos
    // ends just after "tap", leaving "Main Menu/Play". When the words run out, pos becomes npos,
    // the searches after it find nothing and the result is empty.
    for (size_t i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
    }
    size_t start = line.find_first_not_of(" \t", pos);
    if (start == std::string::npos) return {};
    size_t end = line.find_last_not_of(" \t\r");
    return line.substr(start, end - start + 1);
}

// Keys and pad buttons pass allowMove as false, since only a mouse or a touch can move. `out` is
// left alone on failure.
bool Phase(const std::string& w, ScriptAction::Phase& out, bool allowMove) {
    if (w == "down")
        out = ScriptAction::Phase::Down;
    else if (w == "up")
        out = ScriptAction::Phase::Up;
    else if (w == "move" && allowMove)
        out = ScriptAction::Phase::Move;
    else
        return false;
    return true;
}

// "pad BUTTON down|up" or "pad axis NAME VALUE".
std::string ParsePad(const std::vector<std::string>& w, ScriptAction& a) {
    using K = ScriptAction::Kind;
    // Only a five-word line is read as an axis; one with a word missing or too many is judged as a
    // button line below.
    if (w.size() == 5 && w[2] == "axis") {
        a.kind = K::PadAxis;
        PadAxis axis = PadAxisFromName(w[3]);
        if (axis == PadAxis::Count)
            return "unknown pad axis \"" + w[3] + "\" (leftx, lefty, rightx, righty, lefttrigger, righttrigger)";
        double v = 0;
        // Refused here, although Input would clamp it, so that a mistyped value is reported with
        // its line.
        if (!Number(w[4], v) || v < -1 || v > 1) return "pad axis value \"" + w[4] + "\" is not between -1 and 1";
        a.id = static_cast<int>(axis);
        a.name = w[3];
        a.value = static_cast<float>(v);
        return {};
    }
    a.kind = K::PadButton;
    if (w.size() != 4) return "expected \"TIME pad BUTTON down|up\" or \"TIME pad axis NAME VALUE\"";
    PadButton button = PadButtonFromName(w[2]);
    if (button == PadButton::Count)
        return "unknown pad button \"" + w[2] +
               "\" (a, b, x, y, back, start, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright)";
    a.id = static_cast<int>(button);
    a.name = w[2];
    if (!Phase(w[3], a.phase, false)) return "expected down or up, got \"" + w[3] + "\"";
    return {};
}

// ApplyWindowChange takes whatever is neither "minimise" nor "restore" as a focus change, so a
// name added here needs its own branch there.
constexpr const char* kWindowChanges[] = {"minimise", "restore", "focus-lost", "focus-gained"};

bool WindowChangeKnown(const std::string& w) {
    for (const char* change : kWindowChanges)
        if (w == change) return true;
    return false;
}

// What the window manager would report for a scripted window change.
void ApplyWindowChange(const std::string& change, Input& input) {
    if (change == "minimise")
        input.SetWindowMinimised(true);
    else if (change == "restore")
        input.SetWindowMinimised(false);
    else
        input.SetWindowFocused(change == "focus-gained");
}

// Parses one non-empty line; returns an error message or "".
std::string ParseLine(const std::string& line, ScriptAction& a) {
    // The words serve for counts and single-word fields. Names that may hold spaces are cut from
    // the line itself, which keeps their inner spacing.
    auto w = Words(line);
    if (w.size() < 2) return "expected \"TIME ACTION ...\"";
    if (!Seconds(w[0], a.time)) return "\"" + w[0] + "\" is not a time in seconds (0 to 86400)";
    const std::string& verb = w[1];
    using K = ScriptAction::Kind;
    if (verb == "key") {
        a.kind = K::Key;
        if (w.size() != 4) return "expected \"TIME key NAME down|up\"";
        Key k = KeyFromName(w[2]);
        if (k == Key::Count) return "unknown key \"" + w[2] + "\"";
        // The meaning of id depends on the kind: a Key here, a PadButton or PadAxis in ParsePad, a
        // finger for touches. Apply casts it back by kind.
        a.id = static_cast<int>(k);
        a.name = w[2];
        if (!Phase(w[3], a.phase, false)) return "expected down or up, got \"" + w[3] + "\"";
    } else if (verb == "mouse") {
        a.kind = K::Mouse;
        if (w.size() != 5 || !Number(w[2], a.position.x) || !Number(w[3], a.position.y))
            return "expected \"TIME mouse X Y move|down|up\" (X and Y pixels within 100000)";
        if (!Phase(w[4], a.phase, true)) return "expected move, down or up, got \"" + w[4] + "\"";
    } else if (verb == "touch") {
        a.kind = K::Touch;
        if (w.size() != 6 || !Number(w[2], a.id) || !Number(w[3], a.position.x) || !Number(w[4], a.position.y))
            return "expected \"TIME touch ID X Y down|move|up\" (X and Y pixels within 100000)";
        if (!Phase(w[5], a.phase, true)) return "expected down, move or up, got \"" + w[5] + "\"";
    } else if (verb == "tap") {
        a.kind = K::Tap;
        a.name = Rest(line, 2);
        if (a.name.empty()) return "expected \"TIME tap PATH\"";
    } else if (verb == "hold") {
        a.kind = K::Hold;
        if (w.size() < 4 || !Seconds(w.back(), a.seconds))
            return "expected \"TIME hold PATH SECONDS\" (SECONDS 0 to 86400)";
        // For "2 hold Main Menu/Play 1.5" this is "Main Menu/Play 1.5". Cutting at the last blank
        // drops the seconds, and the trim after it removes any further blanks that stood before
        // them.
        std::string rest = Rest(line, 2);
        a.name = rest.substr(0, rest.find_last_of(" \t"));
        size_t end = a.name.find_last_not_of(" \t");
        a.name = a.name.substr(0, end + 1);
    } else if (verb == "pad") {
        return ParsePad(w, a);
    } else if (verb == "event") {
        a.kind = K::Event;
        a.name = Rest(line, 2);
        if (a.name.empty()) return "expected \"TIME event NAME\"";
    } else if (verb == "window") {
        a.kind = K::Window;
        if (w.size() != 3 || !WindowChangeKnown(w[2]))
            return "expected \"TIME window minimise|restore|focus-lost|focus-gained\"";
        a.name = w[2];
    } else {
        return "unknown action \"" + verb + "\" (key, mouse, touch, tap, hold, pad, event or window)";
    }
    return {};
}

}  // namespace

// Stops at the first bad line. The actions before it are still in the result, so a caller has to
// check `error` before using them.
ScriptParseResult ParseInputScript(const std::string& text, const std::string& fileName) {
    ScriptParseResult result;
    std::istringstream in(text);
    std::string line;
    double last = 0;
    // Blank and comment lines are counted too, so the number in a message is the line's place in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // Cut before parsing, so a name or path cannot contain '#'.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        ScriptAction a;
        a.line = number;
        std::string error = ParseLine(line, a);
        // Equal times are allowed and keep their file order. Apply stops at the first action that
        // is not yet due, so a smaller time further down would run late.
        if (error.empty() && a.time < last)
            error = "time goes backwards (earlier line has " + std::to_string(last) + ")";
        if (!error.empty()) {
            result.error = fileName + ":" + std::to_string(number) + ": " + error;
            return result;
        }
        last = a.time;
        result.actions.push_back(std::move(a));
    }
    return result;
}

// An unreadable file and a parse error both give nullopt with `error` filled; on success `error`
// is not touched.
std::optional<ScriptParseResult> LoadInputScript(const std::string& path, std::string& error) {
    FileRead file = ReadRegularFile(path);
    if (!file.bytes) {
        error = path + ": cannot read the input script (" + file.problem + ")";
        return std::nullopt;
    }
    ScriptParseResult r = ParseInputScript(*file.bytes, path);
    if (!r.error.empty()) {
        error = r.error;
        return std::nullopt;
    }
    return r;
}

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptAction> actions, std::string fileName)
    : actions_(std::move(actions)), fileName_(std::move(fileName)) {}

// Runs every action that has come due since the last call, in file order, however long the frame
// was. Failures are collected and do not stop the actions after them.
std::vector<std::string> InputScriptPlayer::Apply(double frameTime, Input& input, const ScriptTargets& targets) {
    std::vector<std::string> failures;
    auto fail = [&](int line, const std::string& message) {
        failures.push_back(fileName_ + ":" + std::to_string(line) + ": " + message);
    };
    auto press = [&](const std::string& path, bool down, int line) {
        std::string error =
            targets.pressElement ? targets.pressElement(path, down) : "this run has no user interface to tap";
        if (!error.empty()) fail(line, error);
    };
    // Absorbs rounding in summed frame times: ten steps of 0.1 add up to 0.9999999999999999, and
    // an action at 1 still runs in that frame.
    constexpr double kEpsilon = 1e-9;
    // Releases come before new presses, so an element due for both is let go first. It also means
    // that an entry queued further down waits for the next call, even if its time has already
    // passed.
    for (auto it = holds_.begin(); it != holds_.end();) {
        if (it->releaseAt <= frameTime + kEpsilon) {
            press(it->path, false, it->line);
            it = holds_.erase(it);
        } else {
            ++it;
        }
    }
    using K = ScriptAction::Kind;
    using P = ScriptAction::Phase;
    for (; next_ < actions_.size() && actions_[next_].time <= frameTime + kEpsilon; ++next_) {
        const ScriptAction& a = actions_[next_];
        // Called before the action takes effect, so one that then fails is reported too. The
        // second argument is the release time for a hold and simply the action's own time for the
        // rest.
        if (onApplied) onApplied(a, a.kind == K::Hold ? a.time + a.seconds : a.time);
        switch (a.kind) {
            case K::Key:
                input.SetKey(static_cast<Key>(a.id), a.phase == P::Down);
                break;
            case K::Mouse:
                // The move comes first because SetMouseButton reports the current mouse position
                // to the observer; the other way round, a press would be recorded at the old
                // place.
                input.SetMousePosition(a.position);
                if (a.phase != P::Move) input.SetMouseButton(a.phase == P::Down);
                break;
            case K::Touch:
                if (a.phase == P::Down)
                    input.TouchDown(a.id, a.position);
                else if (a.phase == P::Move)
                    input.TouchMove(a.id, a.position);
                else
                    input.TouchUp(a.id, a.position);
                break;
            case K::Tap:
                // Press now, release on the next frame, as a real tap spans frames.
                press(a.name, true, a.line);
                // With a tap at 1 applied in the frame at 1.01, the release time 1 is already
                // past, so the next call lets go at once.
                holds_.push_back({a.time, a.name, a.line});
                break;
            case K::Hold:
                press(a.name, true, a.line);
                holds_.push_back({a.time + a.seconds, a.name, a.line});
                break;
            case K::PadButton:
                input.SetPadButton(static_cast<PadButton>(a.id), a.phase == P::Down);
                break;
            case K::PadAxis:
                input.SetPadAxis(static_cast<PadAxis>(a.id), a.value);
                break;
            case K::Event:
                if (targets.sendEvent)
                    targets.sendEvent(a.name);
                else
                    fail(a.line, "this run has no event bus");
                break;
            case K::Window:
                ApplyWindowChange(a.name, input);
                break;
        }
    }
    return failures;
}

}  // namespace rumbler
