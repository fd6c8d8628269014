#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace rumbler {

enum class EmitShape { Point = 0, Box = 1, Circle = 2, Edge = 3 };

// Particles simulated on game time (so pausing freezes them) and drawn as sprites or soft
// circles. Randomness comes from the engine's random source, so seeded runs repeat.
class ParticleSystem : public Renderer {
  public:
    EmitShape shape = EmitShape::Point;
    Vec2 shapeSize{1, 1};         // box size, circle radius (x), edge length (x); world units
    float direction = 90;         // degrees, counter-clockwise from +x, in the object's space
    float spread = 30;            // degrees either side of `direction`
    Vec2 startSpeed{1, 2};        // world units per second, min..max
    Vec2 startSize{0.3f, 0.5f};   // world units, min..max
    float endSizeFactor = 1.5f;   // size at the end of a particle's life, times its start size
    Vec2 startLifetime{1, 1.5f};  // seconds, min..max
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};  // colour over lifetime: from startColor to this
    Vec2 gravity{0, 0};          // world units per second²
    float emissionRate = 10;     // particles per second while playing
    int maxParticles = 200;
    bool loop = true;
    float duration = 1;  // seconds of emission per play when not looping
    int burstCount = 0;  // particles emitted at once when play starts
    bool playOnAwake = true;
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
    std::string sprite;      // art name; empty = soft circles

    void Play();
    void Stop(bool clear = false);
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // True while playing or while particles are still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }

    void Start() override;
    void Update() override;
    void Draw(DrawContext& context) override;

    // One simulation step of `dt` seconds (Update calls it with the frame's game time).
    void Simulate(float dt);

  private:
    struct Particle {
        Vec2 position, velocity;
        float size, age, lifetime;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool started_ = false;
    float playTime_ = 0, emitDebt_ = 0;
    Sprite loaded_;
    std::string loadedName_;
    Particle Spawn();
};

}  // namespace rumbler
