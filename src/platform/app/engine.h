#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/engine_system.h"
#include "platform/app/event_log.h"
#include "platform/app/options.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/objects/world.h"
#include "platform/time/random.h"
#include "platform/time/routines.h"
#include "platform/time/time.h"

namespace rumbler {

class Prefs;
class Files;

// The running engine: clocks, randomness, input, the object world, routines, storage and the
// subsystems. Exactly one is current at a time (the game's, or a test's).
class Engine {
  public:
    explicit Engine(Options options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Options options;
    // False on headless frames that nobody looks at (no screenshot due): the renderer skips
    // drawing them, which keeps scripted runs far faster than real time.
    bool drawThisFrame = true;
    // The frame must show every picture exactly (a screenshot is due): the renderer then makes
    // each copy it needs before drawing it, instead of drawing a near one for a frame or two
    // while the copy is made in the background.
    bool exactFrame = true;
    Time time;
    Random random;
    Routines routines{time};
    Input input;
    EventLog eventLog;
    // What an input script's tap, hold and event lines reach (set by the UI and the event bus).
    ScriptTargets scriptTargets;
    World world;
    // Set up by the application (a file store) or left in memory for tests.
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<Files> files;
    // Extra sections of the --state dump, added by game services.
    std::vector<std::function<void(nlohmann::ordered_json&)>> stateWriters;

    // The system of type T, created on first use.
    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;

    // One whole frame of `unscaledDt` seconds, in the engine's fixed order.
    void RunFrame(double unscaledDt);

    void RequestQuit(int exitCode = 0);
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }
    // Marks the run as failed (exit status 1) without stopping it at once.
    void ReportFailure(const std::string& message);

    nlohmann::ordered_json StateDump() const;

  private:
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
    Engine* previous_ = nullptr;
    World* previousWorld_ = nullptr;
    bool quitRequested_ = false;
    int exitCode_ = 0;

    void RunFixedSteps();
    template <class Fn>
    void ForEachSystem(Fn&& fn);
};

template <class T>
T& Engine::System() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto made = std::make_unique<T>();
    T& ref = *made;
    systemsByType_[typeid(T)] = made.get();
    systems_.push_back(std::move(made));
    return ref;
}

template <class T>
T* Engine::FindSystem() const {
    auto it = systemsByType_.find(typeid(T));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace rumbler
