/*
 * Checks particle counts over simulated time, first by stepping one system directly with Simulate,
 * then by letting engine frames drive another.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"

namespace rumbler {
namespace {

TEST(ParticleSystem, BurstsEmitsAtItsRateStopsAndLetsParticlesDie) {
    Engine engine;
    auto& ps = engine.world.CreateObject("Smoke").AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.burstCount = 5;
    ps.emissionRate = 10;
    // Equal ends of the range give each particle the same one-second life, so the counts below are
    // exact.
    ps.startLifetime = {1, 1};
    ps.maxParticles = 8;
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 5);
    ps.Simulate(0.2f);  // two more
    EXPECT_EQ(ps.particleCount(), 7);
    // Half a second at 10 a second would add 5 to the 7, but maxParticles stops at 8.
    ps.Simulate(0.5f);  // capped
    EXPECT_EQ(ps.particleCount(), 8);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    // Stopping ends emission only; the living particles must still age past their one second.
    ps.Simulate(1.0f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
}

TEST(ParticleSystem, ABurstThatIsNotLoopedEndsAfterItsDuration) {
    Engine engine;
    auto& ps = engine.world.CreateObject("Confetti").AddComponent<ParticleSystem>();
    ps.loop = false;
    ps.duration = 0.5f;
    engine.RunFrame(1.0 / 60);  // Start plays on awake
    EXPECT_TRUE(ps.isPlaying());
    // 40 frames are about 0.67 seconds, past the duration of 0.5.
    for (int i = 0; i < 40; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(ps.isPlaying());
}

}  // namespace
}  // namespace rumbler
