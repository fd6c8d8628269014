#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/vec.h"

namespace rumbler {

class Input;

// One timed line of an input script.
struct ScriptAction {
    enum class Kind { Key, Mouse, Touch, Tap, Hold, Event, PadButton, PadAxis, Window };
    enum class Phase { Down, Up, Move };
    double time = 0;  // seconds of frame time
    Kind kind = Kind::Key;
    Phase phase = Phase::Down;
    std::string name;    // key name, element path, event name or window change
    int id = 0;          // touch id, or the key, pad button or pad axis as an int
    Vec2 position;       // screen pixels, origin bottom-left
    double seconds = 0;  // hold length
    float value = 0;     // pad axis, -1 to 1
    int line = 0;
};

struct ScriptParseResult {
    std::vector<ScriptAction> actions;  // in file order, which is also time order
    std::string error;                  // "FILE:LINE: message" for the first bad line
};

ScriptParseResult ParseInputScript(const std::string& text, const std::string& fileName);
std::optional<ScriptParseResult> LoadInputScript(const std::string& path, std::string& error);

// What the script can reach outside the raw input state.
struct ScriptTargets {
    // Presses (down) or releases the UI element at a path; answers an error text or "".
    std::function<std::string(const std::string& path, bool down)> pressElement;
    // Sends an event-bus event.
    std::function<void(const std::string& name)> sendEvent;
};

// Plays a parsed script into Input as frame time passes.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(std::vector<ScriptAction> actions, std::string fileName);
    // Applies every action due at `frameTime`. Failures (an element path that names nothing)
    // are returned as "FILE:LINE: message".
    std::vector<std::string> Apply(double frameTime, Input& input, const ScriptTargets& targets);
    bool finished() const { return next_ >= actions_.size() && holds_.empty(); }
    // Told of each action as it is applied, with the time a tap or hold lets go (recording).
    std::function<void(const ScriptAction& action, double releaseAt)> onApplied;

  private:
    struct Hold {
        double releaseAt;
        std::string path;
        int line;
    };
    std::vector<ScriptAction> actions_;
    std::string fileName_;
    size_t next_ = 0;
    std::vector<Hold> holds_;
};

}  // namespace rumbler
