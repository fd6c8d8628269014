#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"

namespace rumbler {

// An engine with one object to tween, frames at 60 per second and a log of callbacks.
class TweenFixture : public ::testing::Test {
  protected:
    Engine engine;
    GameObject& car = GameObject::Create("car");
    std::vector<std::string> log;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    std::function<void()> Note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
    float X() const { return car.transform().position().x; }
};

}  // namespace rumbler
