// Adds the device showcase to the --state dump when it runs: the kind, where the script is, the
// animator states it played in order, and how many taps confirmed the installation.
#include "garage/showcase/show_device_anim.h"
#include "platform/anim/animator.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"

namespace rumbler {
namespace {

nlohmann::ordered_json DumpShowcase(ShowDeviceAnim& show) {
    nlohmann::ordered_json j;
    j["kind"] = static_cast<int>(show.kind);
    j["kindName"] = TextName(show.kind);
    j["phase"] = ShowDeviceAnim::PhaseName(show.phase);
    j["playedStates"] = show.playedStates;
    j["confirmations"] = show.confirmations;
    Animator* animator = show.anim.get();
    j["animatorState"] = animator ? animator->currentStateName() : "";
    return j;
}

}  // namespace

void RegisterShowcaseStateDump() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.stateWriters.push_back([&engine](nlohmann::ordered_json& state) {
            if (auto* show = engine.world.FindComponent<ShowDeviceAnim>(true)) state["showcase"] = DumpShowcase(*show);
        });
    });
}

}  // namespace rumbler
