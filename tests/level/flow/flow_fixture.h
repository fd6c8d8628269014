#pragma once
// Shared by the level flow tests: a fresh game state, frames of game time and a recorder of
// every event-bus send with the game time it was sent at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/event_system_manager.h"
#include "platform/app/engine.h"
#include "vehicle/driver/driver_fixture.h"

namespace rumbler::test {

class TimedSends {
  public:
    struct Send {
        std::string name;
        double time;          // game time
        double unscaledTime;  // frame time, which runs on through pauses
    };
    explicit TimedSends(const Engine& engine) {
        EventSystemManager::Main().onSend = [this, &engine](const std::string& name, int) {
            sends.push_back({name, engine.time.time, engine.time.unscaledTime});
        };
    }
    ~TimedSends() { EventSystemManager::Main().onSend = nullptr; }

    int Count(const std::string& name) const {
        return int(std::count_if(sends.begin(), sends.end(), [&](const Send& s) { return s.name == name; }));
    }
    // Game time of the first send of `name`, or -1.
    double TimeOf(const std::string& name) const {
        for (const auto& s : sends)
            if (s.name == name) return s.time;
        return -1;
    }
    double UnscaledTimeOf(const std::string& name) const {
        for (const auto& s : sends)
            if (s.name == name) return s.unscaledTime;
        return -1;
    }
    // The names among `watched`, in the order they were sent.
    std::vector<std::string> Order(const std::vector<std::string>& watched) const {
        std::vector<std::string> out;
        for (const auto& s : sends)
            if (std::find(watched.begin(), watched.end(), s.name) != watched.end()) out.push_back(s.name);
        return out;
    }
    std::vector<Send> sends;
};

inline void RunFrames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
}
// Frames of 1/60 s covering `seconds` of frame time.
inline void RunSeconds(Engine& engine, double seconds) {
    RunFrames(engine, int(seconds * 60 + 0.5));
}

class FlowTest : public ::testing::Test {
  protected:
    Engine engine;
    FreshGameState fresh{engine};
    TimedSends sent{engine};

    void Frames(int n) { RunFrames(engine, n); }
    void Seconds(double seconds) { RunSeconds(engine, seconds); }
};

}  // namespace rumbler::test
