// Whole-process figures of the game binary, each run a fresh child process: exec to main (the
// binary exits as soon as main has read its arguments), the first drawn frame headless with the
// art cache warm and cold, level 1 played headless, and the first frame in a window against a
// minimal SDL program (needs a display: xvfb-run on a machine without one). Each reports its wall
// time and the child's peak memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double seconds = 0;
    double peakMB = 0;
    bool ok = false;
};

// Runs `args` (args[0] the program) with `extraEnv` ("NAME=value") added, output discarded.
Run Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : extraEnv) envp.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.peakMB = double(usage.ru_maxrss) / 1024.0;
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&files);
    return run;
}

fs::path Scratch(const char* name) {
    fs::path dir = fs::temp_directory_path() / "rumbler-startup-bench" / name;
    fs::create_directories(dir);
    return dir;
}

// Times `args` once an iteration; counters in milliseconds and megabytes (medians come from
// the repetitions).
void TimeProcess(benchmark::State& state, const std::vector<std::string>& args,
                 const std::vector<std::string>& env = {}, void (*before)() = nullptr) {
    double peak = 0;
    for (auto _ : state) {
        if (before) {
            state.PauseTiming();
            before();
            state.ResumeTiming();
        }
        const Run run = Spawn(args, env);
        if (!run.ok) {
            state.SkipWithError(("failed: " + args[0]).c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMB);
    }
    state.counters["peakMB"] = peak;
}

const std::string kGame = RUMBLER_BINARY;
const std::string kFloor = RUMBLER_SDL_FLOOR;
const fs::path kWarmCache = Scratch("cache-warm"), kColdCache = Scratch("cache-cold");

std::vector<std::string> FirstDrawnFrame() {
    return {kGame,          "--headless",
            "--scene",      "DriveCar",
            "--node",       "1",
            "--frames",     "1",
            "--screenshot", "0:" + (Scratch("shot") / "frame.png").string(),
            "--data-dir",   Scratch("data").string()};
}

void BM_ExecToMain(benchmark::State& state) {
    TimeProcess(state, {kGame, "--help"});
}

void BM_HeadlessFirstDrawnFrameWarm(benchmark::State& state) {
    Spawn(FirstDrawnFrame(), {"XDG_CACHE_HOME=" + kWarmCache.string()});  // fills the art cache
    TimeProcess(state, FirstDrawnFrame(), {"XDG_CACHE_HOME=" + kWarmCache.string()});
}

void BM_HeadlessFirstDrawnFrameCold(benchmark::State& state) {
    TimeProcess(state, FirstDrawnFrame(), {"XDG_CACHE_HOME=" + kColdCache.string()},
                [] { fs::remove_all(kColdCache); });
}

void BM_HeadlessLevelOne(benchmark::State& state) {
    constexpr double kSeconds = 45;
    TimeProcess(state,
                {kGame, "--headless", "--scene", "DriveCar", "--node", "1", "--seed", "7", "--seconds",
                 std::to_string(kSeconds), "--input", RUMBLER_TEST_DATA "/scripts/level1_win.txt", "--data-dir",
                 Scratch("level").string()},
                {"XDG_CACHE_HOME=" + kWarmCache.string()}, [] { fs::remove_all(Scratch("level")); });
}

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void BM_WindowFirstFrame(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("needs a display");
    TimeProcess(state, {kGame, "--frames", "1", "--data-dir", Scratch("window").string()},
                {"XDG_CACHE_HOME=" + kWarmCache.string()});
}

void BM_WindowFloor(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("needs a display");
    TimeProcess(state, {kFloor});
}

BENCHMARK(BM_ExecToMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_HeadlessFirstDrawnFrameWarm)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7);
BENCHMARK(BM_HeadlessFirstDrawnFrameCold)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7);
BENCHMARK(BM_HeadlessLevelOne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_WindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_WindowFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

}  // namespace
