#pragma once
#include <functional>
#include <memory>
#include <queue>
#include <vector>

namespace rumbler {

class GameObject;
struct Time;

using Action = std::function<void()>;

struct RoutineState;

// Stops a scheduled routine; a default handle or one whose routine has run does nothing.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    void Stop();
    // Scheduled and not yet finished, stopped or ended with its owner.
    bool running() const;

  private:
    std::shared_ptr<RoutineState> state_;
};

// Timed callbacks on game time. A routine with an owner ends when that object is destroyed or
// leaves the active hierarchy (even if it comes back); one without an owner belongs to a
// service and survives scene loads.
class Routines {
  public:
    explicit Routines(const Time& time) : time_(time) {}

    // Runs `action` once `seconds` of game time have passed (checked after the physics steps
    // of each frame). Issued during a pause it runs that long after the pause ends.
    RoutineHandle Wait(double seconds, Action action, GameObject* owner = nullptr);
    // Runs at the end of the current frame, after rendering.
    RoutineHandle EndOfFrame(Action action, GameObject* owner = nullptr);
    // Runs after the next physics step.
    RoutineHandle NextFixedStep(Action action, GameObject* owner = nullptr);
    // Calls `step` every `interval` seconds of game time (0 = every frame) while it returns true.
    RoutineHandle Repeat(double interval, std::function<bool()> step, GameObject* owner = nullptr);

    // --- called by the game loop ---
    void RunDue();
    void RunFixedStep();
    void RunEndOfFrame();
    void Clear();

    size_t pendingCount() const;

  private:
    struct Timed {
        double due;
        unsigned long long seq;
        std::shared_ptr<RoutineState> state;
        bool operator>(const Timed& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    const Time& time_;
    unsigned long long seq_ = 0;
    std::priority_queue<Timed, std::vector<Timed>, std::greater<>> timed_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    std::vector<std::shared_ptr<RoutineState>> fixed_;

    std::shared_ptr<RoutineState> Make(Action action, GameObject* owner);
    void Schedule(double delay, std::shared_ptr<RoutineState> state);
    static void Run(std::vector<std::shared_ptr<RoutineState>>& list);
};

}  // namespace rumbler
