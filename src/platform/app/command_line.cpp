/*
 * Turns the argument list into an Options value plus an error text that stays empty on success.
 * ParseCommandLine moves one index through the list; One looks up the flag there and runs its
 * handler, which either sets a switch or calls a helper that takes the next argument and advances
 * the index. The helpers return false after filling the error, and parsing stops at the first one.
 * A check that depends on two flags waits until the whole list is read, so flags may come in
 * either order.
 */
#include "platform/app/command_line.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <type_traits>

namespace rumbler {

namespace {

// A run, a screenshot time or a frame count past a day of play is a mistake, not a request.
constexpr double kMaxSeconds = 24 * 60 * 60;
// A day at 240 frames a second, 20736000. UsageText spells out this figure and the 86400 of
// kMaxSeconds by hand, so a change here must be copied there.
constexpr long long kMaxFrames = 24LL * 60 * 60 * 240;

// Whole text as a number; floating-point values must be finite (from_chars takes "nan", "inf").
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars skips no leading spaces and takes no plus sign. Comparing ptr with the end
    // refuses trailing text, so "12abc" fails although 12 was read, and empty text fails too.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if constexpr (std::is_floating_point_v<T>) {
        // NaN must be stopped here because every range comparison with it is false, so it would
        // pass a minimum and maximum test. When parsing fails outright, out keeps the caller's
        // value, so callers pass an initialised variable.
        if (!std::isfinite(out)) return false;
    }
    return ec == std::errc() && ptr == end;
}

// State of one parse. It holds the arguments by reference, so the list must outlive it. Between
// calls to One, i stands on the last argument used, and the loop's increment then steps to the
// next flag.
struct Parser {
    const std::vector<std::string>& args;
    size_t i = 0;
    Options options;
    std::string error;

    bool Value(const std::string& flag, std::string& out) {
        // A following argument that begins with two dashes counts as the next flag, so "--scene
        // --dev" reports a missing value. A single dash passes, which lets "-5" reach the number
        // check and be refused there. An empty argument is accepted as a value.
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
            error = flag + " needs a value";
            return false;
        }
        out = args[++i];
        return true;
    }
    // Reads a value in the range min to max, both ends included. The error names the maximum only
    // if the caller gave one: "--frames 20736001" ends with "(at most 20736000)", while "--node 0"
    // gets no hint.
    template <class T>
    bool Number(const std::string& flag, T& out, T min, T max = std::numeric_limits<T>::max()) {
        std::string v;
        if (!Value(flag, v)) return false;
        if (!ParseNumber(v, out) || out < min || out > max) {
            error = flag + ": \"" + v + "\" is not a valid number";
            if (max != std::numeric_limits<T>::max()) error += " (at most " + FormatNumber(max) + ")";
            return false;
        }
        return true;
    }
    template <class T>
    static std::string FormatNumber(T value) {
        // to_string on a double would print 86400.000000, so floating limits are cut to whole
        // numbers for the message.
        if constexpr (std::is_floating_point_v<T>)
            return std::to_string(static_cast<long long>(value));
        else
            return std::to_string(value);
    }
    bool WindowSize(const std::string& flag) {
        std::string v;
        if (!Value(flag, v)) return false;
        size_t x = v.find('x');
        int w = 0, h = 0;
        // The missing-x test comes first because the later substr calls rely on a real position.
        // The split is at the first x and both halves must parse whole, so "1280x720x2" fails on
        // "720x2".
        if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
            h < 64 || w > kMaxWindowWidth || h > kMaxWindowHeight) {
            error = flag + ": \"" + v + "\" is not a size like 1280x720 (64x64 to " + std::to_string(kMaxWindowWidth) +
                    "x" + std::to_string(kMaxWindowHeight) + ")";
            return false;
        }
        options.windowWidth = w;
        options.windowHeight = h;
        // Lets later code tell an explicit 1280x720 from the default of the same size.
        options.windowSizeGiven = true;
        return true;
    }
    // Splits at the first colon: "0.5:shot.png" gives time 0.5 and file shot.png. Text without a
    // usable time before the colon, or with nothing after it, is kept whole as a file name with
    // time -1, so "-1:a.png" and "0.5:" take that path. Requests are appended, which makes the
    // flag repeatable.
    bool Screenshot(const std::string& flag) {
        std::string v;
        if (!Value(flag, v)) return false;
        size_t colon = v.find(':');
        ScreenshotRequest r;
        if (colon == std::string::npos || colon + 1 == v.size() || !ParseNumber(v.substr(0, colon), r.time) ||
            r.time < 0) {
            // A plain FILE is the picture of --level-map; checked once every option is read.
            r.time = -1;
            r.file = v;
            options.screenshots.push_back(r);
            return true;
        }
        // A time that parsed but is too large is an error at once, whatever other flags follow:
        // "90000:a.png" never becomes a plain file name.
        if (r.time > kMaxSeconds) {
            error = flag + ": \"" + v + "\" is not TIME:FILE (for example 0.5:shot.png; TIME 0 to 86400)";
            return false;
        }
        r.file = v.substr(colon + 1);
        options.screenshots.push_back(r);
        return true;
    }
    bool Optional(const std::string& flag, std::optional<std::string>& out) {
        std::string v;
        if (!Value(flag, v)) return false;
        out = v;
        return true;
    }
    // T is deduced from the field and from the bounds together, so a bound must have the field's
    // exact type: 0LL for frames, 0ULL for seed. The field is set only after the value has passed.
    template <class T>
    bool OptionalNumber(const std::string& flag, std::optional<T>& out, T min, T max = std::numeric_limits<T>::max()) {
        T v{};
        if (!Number(flag, v, min, max)) return false;
        out = v;
        return true;
    }

    // Handles the flag at i and whatever value it takes. Names must match exactly, so
    // "--scene=House" is an unknown option. The switch handlers return the true they assign, which
    // doubles as success.
    bool One() {
        const std::string& a = args[i];
        // Built once and shared by later parses, so the handlers take the parser as a parameter
        // and capture nothing.
        static const std::map<std::string, std::function<bool(Parser&, const std::string&)>> table = {
            {"--headless", [](Parser& p, auto&) { return p.options.headless = true; }},
            {"--fullscreen", [](Parser& p, auto&) { return p.options.fullscreen = true; }},
            {"--help", [](Parser& p, auto&) { return p.options.help = true; }},
            {"-h", [](Parser& p, auto&) { return p.options.help = true; }},
            {"--dev", [](Parser& p, auto&) { return p.options.dev = true; }},
            {"--check-assets", [](Parser& p, auto&) { return p.options.checkAssets = true; }},
            {"--scene", [](Parser& p, auto& f) { return p.Optional(f, p.options.scene); }},
            {"--node", [](Parser& p, auto& f) { return p.OptionalNumber(f, p.options.node, 1); }},
            {"--level", [](Parser& p, auto& f) { return p.OptionalNumber(f, p.options.level, 1); }},
            {"--level-map", [](Parser& p, auto& f) { return p.OptionalNumber(f, p.options.levelMap, 1); }},
            {"--frames", [](Parser& p, auto& f) { return p.OptionalNumber(f, p.options.frames, 0LL, kMaxFrames); }},
            {"--seconds", [](Parser& p, auto& f) { return p.OptionalNumber(f, p.options.seconds, 0.0, kMaxSeconds); }},
            {"--input", [](Parser& p, auto& f) { return p.Optional(f, p.options.inputFile); }},
            {"--record", [](Parser& p, auto& f) { return p.Optional(f, p.options.recordFile); }},
            {"--events", [](Parser& p, auto& f) { return p.Optional(f, p.options.eventsFile); }},
            {"--state", [](Parser& p, auto& f) { return p.Optional(f, p.options.stateFile); }},
            {"--screenshot", [](Parser& p, auto& f) { return p.Screenshot(f); }},
            {"--data-dir",
             [](Parser& p, auto& f) {
                 if (!p.Optional(f, p.options.dataDir)) return false;
                 // Value lets an empty argument through, so an empty folder name has to be refused
                 // here.
                 if (!p.options.dataDir->empty()) return true;
                 p.error = f + ": the folder name is empty";
                 return false;
             }},
            {"--seed", [](Parser& p, auto& f) { return p.OptionalNumber(f, p.options.seed, 0ULL); }},
            {"--window", [](Parser& p, auto& f) { return p.WindowSize(f); }},
            {"--lang",
             [](Parser& p, auto& f) {
                 if (!p.Optional(f, p.options.lang)) return false;
                 // The comparison is exact: "EN" or "en_US" is refused.
                 if (*p.options.lang == "zh" || *p.options.lang == "en") return true;
                 p.error = f + ": \"" + *p.options.lang + "\" is not zh or en";
                 return false;
             }},
        };
        auto it = table.find(a);
        if (it == table.end()) {
            error = "unknown option \"" + a + "\" (see --help)";
            return false;
        }
        return it->second(*this, a);
    }
};

}  // namespace

// On failure the options read so far come back with the error, so a caller must test the error
// before using them. A repeated single-value flag keeps its last value.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    Parser p{args};
    for (p.i = 0; p.i < args.size(); ++p.i)
        if (!p.One()) return {p.options, p.error};
    // Runs after the loop so that "--screenshot map.png --level-map 3" works in either order. Time
    // -1 marks a request that had no time, which is good only with a level map.
    for (const auto& shot : p.options.screenshots)
        if (shot.time < 0 && !p.options.levelMap)
            return {p.options,
                    "--screenshot: \"" + shot.file + "\" is not TIME:FILE (for example 0.5:shot.png; TIME 0 to 86400)"};
    return {p.options, {}};
}

// The text is kept by hand beside the flag table in One: a new flag or a changed limit, such as
// the 64x64 to 7680x4320 window range, needs an edit in both places.
std::string UsageText() {
    return R"(usage: rumbler [options]

  --headless            no window, no audio device; frames advance by exactly 1/60 s
  --scene NAME          start in scene NAME (House the garage, DriveCar a driving level;
                        the sandboxes under engine/ are in the README)
  --node N              act as if map node N was chosen (an open node, unless --dev)
  --level N             override the content level to play
  --level-map N         draw the whole layout of content level N as one wide picture into
                        --screenshot FILE, and stop
  --frames N            stop after N frames (at most 20736000)
  --seconds S           stop after S seconds of frame time (at most 86400)
  --input FILE          scripted input, one timed action a line
  --record FILE         write every input as a script line keyed to the physics step; frames
                        advance by exactly 1/60 s (paced in a window), so the file replays
                        headless with --input step for step
  --events FILE         every event-bus send as a JSON line
  --state FILE          at exit: scene, game state, preferences and vehicle figures as JSON
  --screenshot T:FILE   save the rendered frame at frame time T as PNG (repeatable); the
                        picture has the window's size
  --data-dir DIR        where progress, painted shells and the log are kept
  --lang zh|en          language (default: the system's)
  --seed N              seed of the random source (default: the clock)
  --window WxH          window size (default 1280x720; headless 1920x1080), from 64x64 up
                        to 7680x4320, the largest displays made
  --fullscreen          start in full screen (F11 toggles)
  --dev                 development aids visible
  --check-assets        load every scene and prefab, report every error
  --help                this text

Input script lines (T is seconds of frame time; # starts a comment):
  T tap PATH              tap the on-screen element at PATH, e.g. 1.0 tap BackBtn
  T hold PATH SECONDS     hold it down that long, e.g. 2.0 hold 跳 0.5 (the jump button)
  T key NAME down|up      a key, e.g. 0.5 key D down
  T mouse X Y move|down|up, T touch ID X Y down|move|up
                          X and Y are screen pixels from the bottom-left corner (headless the
                          screen is 1920x1080: 1.0 mouse 120 960 down presses the Back button)
  T pad BUTTON down|up    a game controller button: a b x y back start leftshoulder
                          rightshoulder dpup dpdown dpleft dpright, e.g. 1.0 pad a down
  T pad axis NAME VALUE   a controller axis, -1 to 1: leftx lefty rightx righty lefttrigger
                          righttrigger (y points down, as controllers report it)
  T event NAME            send an event-bus event
Exit status: 0 clean run, 2 bad arguments or input, 1 failure inside the game.
)";
}

}  // namespace rumbler
