#pragma once
#include <optional>
#include <string>
#include <vector>

namespace rumbler {

// The largest window (and so screenshot) a run may ask for: an 8K display.
constexpr int kMaxWindowWidth = 7680;
constexpr int kMaxWindowHeight = 4320;

struct ScreenshotRequest {
    double time = 0;  // seconds of frame time; below 0 when no time was given (--level-map)
    std::string file;
};

// What the command line asked for.
struct Options {
    bool headless = false;
    // Headless runs open no audio device. This opens SDL's dummy one instead, which mixes the
    // samples and throws them away (tests of the mixer calls use it).
    bool dummyAudioDevice = false;
    std::optional<std::string> scene;
    std::optional<int> node;
    std::optional<int> level;
    std::optional<int> levelMap;  // draw the whole layout of this content level and stop
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::string> inputFile;
    std::optional<std::string> recordFile;  // every input written as a script (frames advance by 1/60 s)
    std::optional<std::string> eventsFile;
    std::optional<std::string> stateFile;
    std::vector<ScreenshotRequest> screenshots;
    std::optional<std::string> dataDir;
    std::optional<std::string> lang;  // "zh" or "en"
    std::optional<unsigned long long> seed;
    int windowWidth = 1280;  // pixels; headless renders at 1920 × 1080 unless --window is given
    int windowHeight = 720;
    bool windowSizeGiven = false;
    bool fullscreen = false;
    bool help = false;
    bool dev = false;
    bool checkAssets = false;
};

}  // namespace rumbler
