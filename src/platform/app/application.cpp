/*
 * Takes one run from its arguments to its exit status. RunApplication refuses bad input first,
 * then brings up the engine, storage, display, services and first scene in that order, and hands
 * over to RunFrames. Each pass of that loop gathers input from the display and the script, runs
 * the engine for one time step, presents, and saves the screenshots that are due. Afterwards the
 * outputs are written and closed while the engine still exists, because a failure there can still
 * raise the exit status.
 */
#include "platform/app/application.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/app/app_hooks.h"
#include "platform/app/blank_display.h"
#include "platform/app/command_line.h"
#include "platform/app/engine.h"
#include "platform/assets/asset_paths.h"
#include "platform/input/input_recorder.h"
#include "platform/input/input_script.h"
#include "platform/log/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace rumbler {

namespace {

constexpr int kBadInput = 2;
constexpr int kGameFailure = 1;
constexpr double kHeadlessFrame = 1.0 / 60;  // seconds per frame in headless runs

// Returns the status so that a caller can print the message and leave in one statement.
int BadInput(const std::string& message) {
    std::fprintf(stderr, "rumbler: %s\n", message.c_str());
    return kBadInput;
}

// Checks that an output file can be created before anything else happens.
bool CanWrite(const std::string& path) {
    std::FILE* probe = OpenOutputFile(path, true);
    if (probe == nullptr) return false;
    std::fclose(probe);
    return true;
}

// SIGTERM and SIGINT end a run as closing the window does: the loop stops at the end of the
// frame, then the state is written and the store flushed. SDL's own handlers are not used, so
// headless runs and windows behave the same.
volatile std::sig_atomic_t stopSignal = 0;

// A signal handler may do very little, so this one only stores the number. RunFrames tests it
// before each frame, and the logging and cleanup happen in normal code after the loop.
void OnStopSignal(int signal) {
    stopSignal = signal;
}

void InstallStopSignals() {
    // SDL looks at this hint when it starts up, so it has to be set before the engine and the
    // display are made.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // A stop sent while the caller kept them blocked is taken now, at a point the run can end.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

// Answers the first problem as text, or an empty string when every output passes.
std::string ValidateOutputs(const Options& o) {
    for (const auto* path : {&o.eventsFile, &o.stateFile, &o.recordFile})
        if (*path && !CanWrite(**path)) return **path + ": cannot write this file";
    for (const auto& shot : o.screenshots) {
        const std::filesystem::path file(shot.file), folder = file.parent_path();
        // A bare file name such as "a.png" has no parent path, so there is no folder to check.
        if (!folder.empty() && !std::filesystem::is_directory(folder)) return shot.file + ": the folder does not exist";
        // Written at the end of the run: a folder or a FIFO in its place is refused now, a device
        // such as /dev/null is written to.
        std::error_code ec;
        // The overload with an error code does not throw. A file that does not exist yet gets a
        // type that passes both tests below.
        const auto type = std::filesystem::status(file, ec).type();
        if (type == std::filesystem::file_type::directory)
            return shot.file + ": cannot write this file (it is a folder)";
        if (type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket)
            return shot.file + ": cannot write this file (not a regular file)";
    }
    return {};
}

bool WriteState(const Engine& engine, const std::string& path) {
    // Text that is not valid UTF-8 is written with replacement characters; the default handler
    // would throw and lose the whole dump.
    return WriteOutputFile(path,
                           engine.StateDump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

struct FrameLimits {
    std::optional<long long> frames;
    std::optional<double> seconds;
    bool Reached(const Time& t) const {
        // Sixty steps of 1/60 may add up to slightly less than 1.0, and without this margin a
        // one-second run could take an extra frame.
        constexpr double kEpsilon = 1e-9;
        // Whichever limit is reached first ends the run; with neither set the answer stays false.
        return (frames && t.frameCount >= *frames) || (seconds && t.unscaledTime + kEpsilon >= *seconds);
    }
};

class FrameClock {
  public:
    // A fixed step advances every frame by the headless frame, paced to it in a window.
    FrameClock(bool headless, bool fixedStep) : headless_(headless), fixedStep_(fixedStep), last_(Clock::now()) {}
    // Seconds since the previous frame; waits to honour the target frame rate in a window.
    double Next(int targetFrameRate) {
        // Headless runs never sleep, so they go as fast as the machine allows while game time
        // still moves by 1/60 a frame.
        if (headless_) return kHeadlessFrame;
        // Replaces the requested rate with 60: 1 / (1/60) + 0.5 is about 60.5, which the cast cuts
        // to 60.
        if (fixedStep_) targetFrameRate = static_cast<int>(1 / kHeadlessFrame + 0.5);
        // The floor of 1 keeps a rate of zero or less from dividing by zero; such a rate gives
        // one-second frames.
        auto target = std::chrono::duration<double>(1.0 / std::max(targetFrameRate, 1));
        auto elapsed = Clock::now() - last_;
        if (elapsed < target) std::this_thread::sleep_for(target - elapsed);
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        // After a long stall the game moves on by at most a quarter second: a 3-second pause
        // counts as 0.25. A fixed step ignores the measured time altogether.
        return fixedStep_ ? kHeadlessFrame : std::min(dt, 0.25);
    }

  private:
    using Clock = std::chrono::steady_clock;
    bool headless_, fixedStep_;
    Clock::time_point last_;
};

// The folder comes first because the log, the preferences and the files all live in it.
void OpenStorage(Engine& engine) {
    std::filesystem::path folder = ResolveDataFolder(engine.options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    Log::OpenFile(folder / "rumbler.log");
    engine.prefs = Prefs::Open(folder / "prefs.sqlite3");
    engine.files = std::make_unique<Files>(folder);
}

// Uses the same margin as the saving loop in RunFrames, so the frame drawn for a screenshot is the
// frame that is saved.
bool ShotDue(const std::vector<ScreenshotRequest>& shots, double frameEnd) {
    for (const auto& shot : shots)
        if (frameEnd + 1e-9 >= shot.time) return true;
    return false;
}

// The command that replays a recording headless, for the head of the file.
std::string ReplayHeader(const Options& o, Vec2 screen) {
    std::string command = "rumbler --headless";
    if (o.scene) command += " --scene " + *o.scene;
    if (o.node) command += " --node " + std::to_string(*o.node);
    if (o.level) command += " --level " + std::to_string(*o.level);
    if (o.lang) command += " --lang " + *o.lang;
    if (o.dev) command += " --dev";
    // RunApplication has filled in a seed by now, so the line carries the one the engine was
    // given, even when the user named none.
    command += " --seed " + std::to_string(o.seed.value_or(0));
    command +=
        " --window " + std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
    // Only the file name is written, without its folder, so the command is meant to be run from
    // where the recording lies.
    return "# Recorded input: one line for each change, at the frame time it arrived.\n# Replay: " + command +
           " --input " + std::filesystem::path(*o.recordFile).filename().string() + "\n";
}

int RunFrames(Engine& engine, Display& display, std::optional<InputScriptPlayer>& script, InputRecorder* recorder) {
    FrameLimits limits{engine.options.frames, engine.options.seconds};
    // Recording switches a window to fixed 1/60 steps, the same steps a headless replay takes.
    FrameClock clock(display.headless(), recorder != nullptr);
    // A copy, because shots are erased as they are taken.
    auto shots = engine.options.screenshots;
    while (!engine.quitRequested() && !limits.Reached(engine.time) && stopSignal == 0) {
        double dt = clock.Next(engine.time.targetFrameRate);
        engine.input.BeginFrame();
        // Opened before events are polled and closed after the script is applied, so both kinds of
        // input fall inside the recorded frame. The time passed is that of the frame's end, as for
        // the script.
        if (recorder) recorder->BeginFrame(engine.time.unscaledTime + dt);
        // Closing the window leaves before this frame is run.
        if (!display.PollEvents(engine.input)) break;
        engine.input.SetScreenSize(display.size());
        if (script) {
            for (auto& failure : script->Apply(engine.time.unscaledTime + dt, engine.input, engine.scriptTargets))
                engine.ReportFailure(failure);
        }
        if (recorder) recorder->EndFrame();
        engine.exactFrame = ShotDue(shots, engine.time.unscaledTime + dt);
        // A window draws every frame, a headless run only those that a screenshot needs.
        engine.drawThisFrame = !display.headless() || engine.exactFrame;
        engine.RunFrame(dt);
        display.Present();
        for (auto it = shots.begin(); it != shots.end();) {
            if (engine.time.unscaledTime + 1e-9 >= it->time) {
                // A failed shot is erased as well, so it is reported once and not tried again on
                // each later frame.
                if (!display.SaveScreenshot(it->file)) engine.ReportFailure("screenshot failed: " + it->file);
                it = shots.erase(it);
            } else {
                ++it;
            }
        }
    }
    return engine.exitCode();
}

}  // namespace

int RunApplication(const std::vector<std::string>& args) {
    CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) return BadInput(parsed.error);
    Options options = parsed.options;
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    // Asset checking ends here, before any storage, display or engine is opened.
    if (options.checkAssets) {
        auto& check = AppHooks::Get().checkAssets;
        return check ? check(options) : 0;
    }
    for (auto& adjust : AppHooks::Get().adjustOptions)
        if (std::string error = adjust(options); !error.empty()) return BadInput(error);
    std::optional<InputScriptPlayer> script;
    if (options.inputFile) {
        std::string error;
        auto loaded = LoadInputScript(*options.inputFile, error);
        if (!loaded) return BadInput(error);
        script.emplace(std::move(loaded->actions), *options.inputFile);
    }
    if (std::string error = ValidateOutputs(options); !error.empty()) return BadInput(error);
    auto& hooks = AppHooks::Get();
    const std::string firstScene = options.scene.value_or(hooks.firstScene);
    // Headless runs refuse a broken first scene before the data folder is opened; a window shows
    // the error on screen instead.
    if (options.headless && hooks.validateScene && !hooks.codeScenes.count(firstScene))
        if (std::string error = hooks.validateScene(firstScene); !error.empty()) return BadInput(error);
    // Stored in the options, so that the engine and the header of a recording get the same seed.
    if (!options.seed)
        options.seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    if (options.headless) {
        // The last argument, 0, keeps a driver already set in the environment. Both are set before
        // the engine and display are made, since SDL reads them when its subsystems start.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    // Installed before the slow start-up, so a stop that arrives during it is remembered: the loop
    // then runs no frame, and the outputs are still written.
    InstallStopSignals();
    Engine engine(options);
    OpenStorage(engine);
    Log::Info("assets: " + SourceAssetsDir().string() + ", built sounds: " + GeneratedAssetsDir().string());
    if (options.eventsFile) engine.eventLog.Open(*options.eventsFile);
    std::unique_ptr<Display> display =
        hooks.makeDisplay ? hooks.makeDisplay(engine, options) : MakeBlankDisplay(options);
    engine.input.SetScreenSize(display->size());
    for (auto& install : hooks.installServices) install(engine);
    for (auto& validate : hooks.validateRun)
        if (std::string error = validate(engine); !error.empty()) {
            // Leaves in the same order as a normal end: the world while the display still exists,
            // then the display, and the log last.
            engine.world.Clear();
            display.reset();
            Log::CloseFile();
            return BadInput(error);
        }
    // Holding hooks by reference is fine because the table is a static that outlives the engine.
    // Scenes made in code win over scene files of the same name, and with neither the scene stays
    // empty.
    engine.world.SetSceneBuilder([&hooks](World& world, const std::string& name) {
        if (auto it = hooks.codeScenes.find(name); it != hooks.codeScenes.end())
            it->second(world, name);
        else if (hooks.sceneBuilder)
            hooks.sceneBuilder(world, name);
    });
    engine.world.RequestScene(firstScene);
    engine.world.ApplyPendingScene();

    std::optional<InputRecorder> recorder;
    if (options.recordFile) {
        recorder.emplace(*options.recordFile, ReplayHeader(options, display->size()));
        engine.input.SetObserver(&*recorder);
        // Scripted actions are passed to the recorder too, together with their release time.
        if (script)
            script->onApplied = [&recorder](const ScriptAction& a, double releaseAt) {
                recorder->Applied(a, releaseAt);
            };
    }
    int status = RunFrames(engine, *display, script, recorder ? &*recorder : nullptr);
    // The observer points at the local recorder, which is destroyed before the engine, so it must
    // be detached here.
    engine.input.SetObserver(nullptr);
    if (stopSignal != 0) Log::Info("stopped by signal " + std::to_string(int(stopSignal)));
    if (options.stateFile && !WriteState(engine, *options.stateFile))
        engine.ReportFailure("cannot write " + *options.stateFile);
    if (options.eventsFile && !engine.eventLog.Close()) engine.ReportFailure("cannot write " + *options.eventsFile);
    if (recorder && !recorder->Close()) engine.ReportFailure("cannot write " + *options.recordFile);
    // Read again, because the writes above may have reported failures after RunFrames returned;
    // taking the larger value never lowers an earlier failure.
    status = std::max(status, engine.exitCode());
    if (engine.prefs && !engine.prefs->Flush()) status = std::max(status, kGameFailure);
    engine.world.Clear();
    display.reset();
    Log::CloseFile();
    return status;
}

}  // namespace rumbler
