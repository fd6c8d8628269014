// Send cost on a bus holding a realistic number of registrations, with the lazy clean-up the
// game uses and with a full clean-up walk on every call.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/events/event_system_manager.h"
#include "platform/app/engine.h"

namespace rumbler {
namespace {

// 5 listeners under the sent name, 300 more registrations under 60 other names.
void BM_Send(benchmark::State& state) {
    Engine engine;
    EventSystemManager bus;
    bus.SetFullCleanupOnEveryCall(state.range(0) != 0);
    std::vector<GameObject*> hosts;
    for (int i = 0; i < 20; ++i) hosts.push_back(&GameObject::Create("host"));
    int calls = 0;
    for (int i = 0; i < 5; ++i) bus.AddEvent(hosts[static_cast<size_t>(i)], "动力装置启动", [&] { ++calls; });
    for (int i = 0; i < 300; ++i)
        bus.AddEvent(hosts[static_cast<size_t>(i % 20)], "事件_" + std::to_string(i % 60), [] {});
    const std::string name = "动力装置启动";
    for (auto _ : state) benchmark::DoNotOptimize(bus.Send(name));
    state.SetLabel(state.range(0) ? "full clean-up walk every call" : "lazy clean-up");
}
BENCHMARK(BM_Send)->Arg(0)->Arg(1);

// A long level starting: every one of its N items registers under the same two names.
void BM_RegisterManyUnderOneName(benchmark::State& state) {
    Engine engine;
    const int items = static_cast<int>(state.range(0));
    std::vector<GameObject*> hosts;
    for (int i = 0; i < items; ++i) hosts.push_back(&GameObject::Create("item"));
    for (auto _ : state) {
        EventSystemManager bus;
        for (GameObject* host : hosts) {
            bus.AddEvent(host, "PlayerInTheCar", [] {});
            bus.AddEvent(host, "PlayerOutTheCar", [] {});
        }
        benchmark::DoNotOptimize(bus.ListenerCount("PlayerInTheCar"));
    }
}
BENCHMARK(BM_RegisterManyUnderOneName)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rumbler
