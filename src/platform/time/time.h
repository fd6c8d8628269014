#pragma once

namespace rumbler {

// Seconds: absorbs the rounding of summed frame times when a clock compares against an end time.
inline constexpr double kTimeEpsilon = 1e-9;

// The game's clocks. Game time advances by the frame's duration times the time scale; at a
// time scale of 0 it stands still, and so do physics steps, routines and tweens.
struct Time {
    static constexpr double kFixedDeltaTime = 0.02;  // seconds per physics step (50 per second)
    int maxStepsPerFrame = 5;           // physics steps one frame may run; the rest of a long frame is dropped
    double maximumDeltaTime = 1.0 / 3;  // seconds; a longer frame counts as this long in game time

    double time = 0;               // seconds of game time since start
    double deltaTime = 0;          // seconds of game time this frame (0 while paused)
    double unscaledTime = 0;       // seconds of frame time since start
    double unscaledDeltaTime = 0;  // seconds this frame took
    double fixedTime = 0;          // seconds of game time at the current physics step
    long long fixedStepCount = 0;  // physics steps since start
    double timeScale = 1;
    long long frameCount = 0;
    int targetFrameRate = 60;  // frames per second a window aims for
    bool inFixedStep = false;
    double accumulator = 0;  // game time not yet consumed by physics steps
};

}  // namespace rumbler
