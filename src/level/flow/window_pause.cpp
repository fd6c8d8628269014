/*
 * Turns the window's going and coming into one pause and one resume event, with `pausedForWindow_`
 * marking the pause as its own.
 */
#include "level/flow/window_pause.h"

#include "core/events/core_events.h"
#include "core/events/event_system_manager.h"
#include "platform/app/engine.h"

namespace rumbler {

void WindowPause::Follow() {
    Engine& engine = Engine::Current();
    const bool away = !engine.input.windowActive();
    // A time scale of 0 means the game already stands still; that pause is not claimed, so the
    // return does not end it.
    if (away && !pausedForWindow_ && engine.time.timeScale != 0) {
        pausedForWindow_ = true;
        EventSystemManager::Main().Send(core_events::kPause);
    } else if (!away && pausedForWindow_) {
        pausedForWindow_ = false;
        EventSystemManager::Main().Send(core_events::kResume);
    }
}

}  // namespace rumbler
