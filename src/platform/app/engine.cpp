#include "platform/app/engine.h"

#include <cassert>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/log/log.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace rumbler {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Options opts) : options(std::move(opts)), previous_(g_current) {
    random.Seed(options.seed.value_or(1));
    g_current = this;
    previousWorld_ = World::MakeCurrent(&world);
}

Engine::~Engine() {
    world.Clear();
    routines.Clear();
    systems_.clear();
    g_current = previous_;
    World::MakeCurrent(previousWorld_);
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::RequestQuit(int code) {
    quitRequested_ = true;
    if (code != 0) exitCode_ = code;
}

void Engine::ReportFailure(const std::string& message) {
    Log::Error(message);
    exitCode_ = 1;
}

// Systems may be created from inside a hook, so the list is walked by index.
template <class Fn>
void Engine::ForEachSystem(Fn&& fn) {
    for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
}

void Engine::RunFixedSteps() {
    constexpr double kEpsilon = 1e-9;
    int steps = 0;
    while (time.accumulator + kEpsilon >= Time::kFixedDeltaTime && steps < time.maxStepsPerFrame) {
        time.accumulator -= Time::kFixedDeltaTime;
        time.fixedTime += Time::kFixedDeltaTime;
        ++time.fixedStepCount;
        ++steps;
        time.inFixedStep = true;
        world.RunStarts();
        world.RunFixedUpdate();
        ForEachSystem([](EngineSystem& s) { s.PhysicsStep(Time::kFixedDeltaTime); });
        routines.RunFixedStep();
        time.inFixedStep = false;
    }
    // A frame too long for the step cap drops the rest instead of spiralling.
    if (time.accumulator >= Time::kFixedDeltaTime) time.accumulator = 0;
}

namespace {

// Holds the store's flushes over a frame, so everything the frame saves (a win, its dialogue
// flags, the tutorial mark) is written in one transaction at the frame's end.
class FrameFlushes {
  public:
    explicit FrameFlushes(std::unique_ptr<Prefs>& prefs) : prefs_(prefs), held_(prefs.get()) {
        if (held_) held_->HoldFlushes();
    }
    ~FrameFlushes() {
        // A store replaced during the frame was flushed when the old one closed.
        if (held_ && prefs_.get() == held_) held_->ReleaseFlushes();
    }
    FrameFlushes(const FrameFlushes&) = delete;
    FrameFlushes& operator=(const FrameFlushes&) = delete;

  private:
    std::unique_ptr<Prefs>& prefs_;
    Prefs* held_;
};

}  // namespace

void Engine::RunFrame(double unscaledDt) {
    const FrameFlushes flushes(prefs);
    ++time.frameCount;
    time.unscaledDeltaTime = unscaledDt;
    time.unscaledTime += unscaledDt;
    time.deltaTime = std::min(unscaledDt, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;
    time.accumulator += time.deltaTime;

    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
    world.RunStarts();
    RunFixedSteps();
    routines.RunDue();
    world.RunStarts();
    world.RunUpdate();
    ForEachSystem([this](EngineSystem& s) { s.AfterUpdate(time.deltaTime); });
    world.RunLateUpdate();
    ForEachSystem([](EngineSystem& s) { s.Render(); });
    routines.RunEndOfFrame();
    ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
    world.FlushDestroyed();
    if (world.scenePending()) {
        ForEachSystem([](EngineSystem& s) { s.BeforeSceneUnload(); });
        world.ApplyPendingScene();
    }
}

namespace {

// The process's peak resident memory in KiB (VmHWM), or 0 where the system does not say.
long long PeakMemoryKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
    return 0;
}

}  // namespace

nlohmann::ordered_json Engine::StateDump() const {
    nlohmann::ordered_json state;
    state["scene"] = world.activeSceneName();
    state["scenesEntered"] = world.scenesEntered();
    state["frames"] = time.frameCount;
    state["time"] = time.time;
    state["unscaledTime"] = time.unscaledTime;
    state["fixedSteps"] = time.fixedStepCount;
    state["seed"] = random.seed();
    state["peakMemoryKb"] = PeakMemoryKb();
    for (auto& writer : stateWriters) writer(state);
    state["prefs"] = prefs ? prefs->Dump() : nlohmann::ordered_json::object();
    return state;
}

}  // namespace rumbler
