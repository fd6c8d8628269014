// Engine overhead per frame: lifecycle dispatch over many objects, and routine scheduling.
#include <benchmark/benchmark.h>

#include "platform/app/engine.h"

namespace rumbler {
namespace {

struct Empty : Component {
    void Update() override { benchmark::ClobberMemory(); }
    void FixedUpdate() override { benchmark::ClobberMemory(); }
};

// One 1/60 s frame (with its 0.6 physics steps on average) over N live objects.
void BM_FrameWithObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("o").AddComponent<Empty>();
    engine.RunFrame(1.0 / 60);
    for (auto _ : state) engine.RunFrame(1.0 / 60);
    state.SetLabel("objects with empty Update and FixedUpdate");
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A frame while N routines wait, one in 60 of them coming due each frame and re-arming.
void BM_FrameWithPendingRoutines(benchmark::State& state) {
    Engine engine;
    GameObject& owner = GameObject::Create("owner");
    const int n = static_cast<int>(state.range(0));
    std::function<void(int)> arm = [&](int i) {
        engine.routines.Wait(
            1.0 + (i % 60) / 60.0, [&, i] { arm(i); }, &owner);
    };
    for (int i = 0; i < n; ++i) arm(i);
    for (auto _ : state) engine.RunFrame(1.0 / 60);
    state.counters["pending"] = static_cast<double>(engine.routines.pendingCount());
}
BENCHMARK(BM_FrameWithPendingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Scheduling then cancelling routines: the cost of a Wait call.
void BM_ScheduleWait(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        auto h = engine.routines.Wait(5, [] {});
        h.Stop();
        if (engine.routines.pendingCount() > 100000) {
            state.PauseTiming();
            engine.routines.Clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ScheduleWait);

}  // namespace
}  // namespace rumbler
