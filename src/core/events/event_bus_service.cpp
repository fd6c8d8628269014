// Connects the event bus to the engine: every send goes to the --events log, and an input
// script's "event NAME" lines send through the bus.
#include "core/events/event_system_manager.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"

namespace rumbler {

void RegisterEventBusService() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        EventSystemManager& bus = EventSystemManager::Main();
        bus.onSend = [](const std::string& name, int listeners) {
            if (Engine::HasCurrent()) {
                Engine& e = Engine::Current();
                e.eventLog.Record(e.time, name, listeners);
            }
        };
        engine.scriptTargets.sendEvent = [](const std::string& name) { EventSystemManager::Main().Send(name); };
    });
}

}  // namespace rumbler
