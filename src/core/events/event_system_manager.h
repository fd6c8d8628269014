#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/main_event.h"

namespace rumbler {

// The process-wide event bus: actions registered under an event name run, in registration
// order, inside the call that sends the name.
//
// Registrations whose host has gone are never run and are dropped lazily: a send cleans the list
// it touches, a registration the list it grows once that has doubled, and a full sweep runs every
// so often, instead of walking every registration of every name on each call. The results are
// the same as a full walk each time: a dead registration is invisible to every operation.
class EventSystemManager {
  public:
    // The bus of the running game, created on first use and never destroyed.
    static EventSystemManager& Main();

    // Runs every action under `message`; false when the name has no (living) registration.
    // The walk ends early when an action throws or when the name's list changes during it.
    bool Send(const std::string& message);
    // Delivers sends owed under `eventName` to this action first, then appends the registration.
    void AddEvent(GameObject* target, const std::string& eventName, std::function<void()> action);
    bool ContainsEvent(GameObject* target, const std::string& eventName);
    void RemoveEvent(GameObject* target);
    void RemoveEvent(GameObject* target, const std::string& eventName);
    // Sends `name`; when nobody listens, the send is owed to the first future listener.
    void WaitSend(const std::string& name);

    // --- inspection ---
    // Living registrations under a name.
    int ListenerCount(const std::string& name) const;
    // Names with at least one living registration, sorted.
    std::vector<std::string> EventNames() const;
    int OwedSends(const std::string& name) const;

    // Runs the clean-up as a walk over every registration of every name on each call, as a
    // plain reading of the bus's contract does; used to compare the two in benchmarks and tests.
    void SetFullCleanupOnEveryCall(bool on) { fullCleanup_ = on; }

    // Called for every send with the number of registrations it found (the --events log).
    std::function<void(const std::string& name, int listeners)> onSend;

  private:
    struct List {
        std::vector<MainEvent> entries;
        unsigned long long version = 0;  // changes with every add or removal
        size_t cleanedSize = 0;          // entries left by the last clean-up of this list
    };
    std::map<std::string, std::shared_ptr<List>, std::less<>> events_;
    std::map<std::string, int, std::less<>> waitSend_;
    bool fullCleanup_ = false;
    unsigned callsSinceSweep_ = 0;

    void ClearNull();
    void BeforeCall(const std::string& name);
    // A registration cleans its name's list only once the list has doubled since its last
    // clean-up, so thousands of listeners under one name (a long level's items) register in
    // linear time.
    void BeforeAdd(const std::string& name);
    // Removes entries matching `dead`; drops the name when its list is left empty.
    template <class Pred>
    void RemoveFrom(const std::string& name, Pred dead);
};

}  // namespace rumbler
