/*
 * Runs actions registered under a name inside the call that sends it, and drops registrations
 * whose host is gone. Sends and ContainsEvent prune the list they touch, adds prune it once it has
 * grown enough, and both advance one counter that triggers a full sweep. Each list carries a
 * version that changes with every add or removal; a send compares it after each action to learn
 * whether its walk still holds. A WaitSend that finds nobody is counted in waitSend_ and paid out
 * by the next AddEvent of that name.
 */
#include "core/events/event_system_manager.h"

#include <algorithm>

namespace rumbler {

namespace {
// A full sweep of every list this often (calls), so names nobody sends do not keep dead
// registrations for ever.
constexpr unsigned kSweepInterval = 256;
}  // namespace

EventSystemManager& EventSystemManager::Main() {
    static EventSystemManager* bus = new EventSystemManager();  // lives to the end of the process
    return *bus;
}

template <class Pred>
void EventSystemManager::RemoveFrom(const std::string& name, Pred dead) {
    auto it = events_.find(name);
    if (it == events_.end()) return;
    List& list = *it->second;
    auto removed = std::remove_if(list.entries.begin(), list.entries.end(), dead);
    if (removed != list.entries.end()) {
        list.entries.erase(removed, list.entries.end());
        ++list.version;
    }
    list.cleanedSize = list.entries.size();
    if (list.entries.empty()) events_.erase(it);
}

void EventSystemManager::ClearNull() {
    // The names are copied first because RemoveFrom may erase the very map entry a direct loop
    // would be standing on.
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (auto& [name, list] : events_) names.push_back(name);
    for (auto& name : names) RemoveFrom(name, [](const MainEvent& e) { return !e.HostExists(); });
    callsSinceSweep_ = 0;
}

void EventSystemManager::BeforeCall(const std::string& name) {
    if (fullCleanup_ || ++callsSinceSweep_ >= kSweepInterval) {
        ClearNull();
        return;
    }
    RemoveFrom(name, [](const MainEvent& e) { return !e.HostExists(); });
}

void EventSystemManager::BeforeAdd(const std::string& name) {
    if (fullCleanup_ || ++callsSinceSweep_ >= kSweepInterval) {
        ClearNull();
        return;
    }
    constexpr size_t kSmallList = 8;
    auto it = events_.find(name);
    // A list never cleaned before is cleaned once it holds 16 entries; if all 16 live, cleanedSize
    // becomes 16 and the next clean-up waits for 32.
    if (it != events_.end() && it->second->entries.size() >= 2 * std::max(it->second->cleanedSize, kSmallList))
        RemoveFrom(name, [](const MainEvent& e) { return !e.HostExists(); });
}

bool EventSystemManager::Send(const std::string& message) {
    BeforeCall(message);
    auto it = events_.find(message);
    if (onSend) onSend(message, it == events_.end() ? 0 : static_cast<int>(it->second->entries.size()));
    if (it == events_.end()) return false;
    // Hold the list: an action may remove the name from the map.
    std::shared_ptr<List> list = it->second;
    const unsigned long long version = list->version;
    for (size_t i = 0; i < list->entries.size(); ++i) {
        if (!list->entries[i].HostExists()) continue;  // destroyed during this walk
        // A copy, since the action may remove its own registration or add one that reallocates the
        // vector, which would destroy the function while it runs.
        std::function<void()> action = list->entries[i].action;
        try {
            action();
        } catch (...) {
            break;  // swallowed: the sender never sees a listener's failure
        }
        // Adds count as well as removals: if the first of three listeners registers a fourth, the
        // second and third miss this send, which still returns true.
        if (list->version != version) break;
    }
    return true;
}

void EventSystemManager::AddEvent(GameObject* target, const std::string& eventName, std::function<void()> action) {
    BeforeAdd(eventName);
    if (!action) action = [] {};
    if (auto owed = waitSend_.find(eventName); owed != waitSend_.end()) {
        int count = owed->second;
        // Erased before the loop, so an action that registers the same name again is not paid the
        // same sends. With two owed sends the action runs twice here; a throw forfeits the rest
        // but not the registration.
        waitSend_.erase(owed);
        for (int i = 0; i < count; ++i) {
            try {
                action();
            } catch (...) {
                break;
            }
        }
    }
    auto& list = events_[eventName];
    if (!list) list = std::make_shared<List>();
    MainEvent e;
    // With a null target the host stays empty and counts as gone: the action can collect owed
    // sends above, but no later send runs it.
    if (target) e.host = target->weak_from_this();
    e.action = std::move(action);
    list->entries.push_back(std::move(e));
    ++list->version;
}

bool EventSystemManager::ContainsEvent(GameObject* target, const std::string& eventName) {
    BeforeCall(eventName);
    auto it = events_.find(eventName);
    if (it == events_.end()) return false;
    return std::any_of(it->second->entries.begin(), it->second->entries.end(),
                       [target](const MainEvent& e) { return e.HostIs(target); });
}

void EventSystemManager::RemoveEvent(GameObject* target) {
    std::vector<std::string> names;
    for (auto& [name, list] : events_) names.push_back(name);
    for (auto& name : names) RemoveFrom(name, [target](const MainEvent& e) { return e.HostIs(target); });
}

void EventSystemManager::RemoveEvent(GameObject* target, const std::string& eventName) {
    RemoveFrom(eventName, [target](const MainEvent& e) { return e.HostIs(target); });
}

void EventSystemManager::WaitSend(const std::string& name) {
    // A walk that stopped early still counts as delivered; only a name without living
    // registrations leaves a debt.
    if (!Send(name)) ++waitSend_[name];
}

int EventSystemManager::ListenerCount(const std::string& name) const {
    auto it = events_.find(name);
    if (it == events_.end()) return 0;
    return static_cast<int>(std::count_if(it->second->entries.begin(), it->second->entries.end(),
                                          [](const MainEvent& e) { return e.HostExists(); }));
}

std::vector<std::string> EventSystemManager::EventNames() const {
    std::vector<std::string> out;
    for (auto& [name, list] : events_)
        if (ListenerCount(name) > 0) out.push_back(name);
    return out;
}

int EventSystemManager::OwedSends(const std::string& name) const {
    auto it = waitSend_.find(name);
    return it == waitSend_.end() ? 0 : it->second;
}

}  // namespace rumbler
