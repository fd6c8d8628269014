/*
 * Emits particles, ages and moves them on each positive time step, and draws the living ones as
 * one batch of textured quads. Play and Simulate both create particles through Emit, which fills
 * particles_ from Spawn up to maxParticles. Update hands the engine's delta time to Simulate,
 * which moves particles and removes expired ones before it adds new ones. Positions are stored in
 * the space worldSpace selected at birth, and Draw reads them by the flag's current value, so the
 * two must agree.
 */
#include "platform/render/particle_system.h"

#include <cmath>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/art_library.h"
#include "platform/render/draw_context.h"
#include "platform/render/soft_circle.h"

namespace rumbler {

namespace {
using P = ParticleSystem;

// Each call takes the next number from the shared random source, so adding or reordering calls
// changes what a seeded run produces.
float Range(Vec2 r) {
    return Engine::Current().random.Float(r.x, r.y);
}
}  // namespace

// A Play called before Start has already set started_, so playOnAwake does not restart it and fire
// a second burst.
void ParticleSystem::Start() {
    if (playOnAwake && !started_) Play();
    started_ = true;
}

void ParticleSystem::Play() {
    started_ = true;
    playing_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    Random& rnd = Engine::Current().random;
    Vec2 local;
    switch (shape) {
        case EmitShape::Point:
            break;
        case EmitShape::Box:
            local = {rnd.Float(-0.5f, 0.5f) * shapeSize.x, rnd.Float(-0.5f, 0.5f) * shapeSize.y};
            break;
        case EmitShape::Circle: {
            // The square root spreads points evenly over the disc: a quarter of the draws fall
            // below 0.25 and land within half the radius, which is a quarter of the area.
            float r = shapeSize.x * std::sqrt(rnd.Float(0, 1));
            local = Vec2{r, 0}.Rotated(rnd.Float(0, 360));
            break;
        }
        case EmitShape::Edge:
            local = {rnd.Float(-0.5f, 0.5f) * shapeSize.x, 0};
            break;
    }
    float angle = direction + rnd.Float(-spread, spread);
    Vec2 velocity = Vec2{Range(startSpeed), 0}.Rotated(angle);
    // The floor on the lifetime keeps Draw from dividing by zero when it computes age over
    // lifetime.
    Particle p{local, velocity, Range(startSize), 0, std::max(Range(startLifetime), 1e-3f)};
    if (worldSpace) {
        p.position = transform().TransformPoint(local);
        p.velocity = transform().TransformDirection(velocity);
    }
    return p;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) particles_.push_back(Spawn());
}

void ParticleSystem::Update() {
    Simulate(float(Engine::Current().time.deltaTime));
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so expired particles free their places under maxParticles in
    // the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    playTime_ += dt;
    // Fractions of a particle carry over: at 10 per second and steps of 0.04 s the debt runs 0.4,
    // 0.8, 1.2, so the third step emits one and keeps 0.2. Whole particles refused by maxParticles
    // are not owed later.
    emitDebt_ += emissionRate * dt;
    int due = int(emitDebt_);
    emitDebt_ -= float(due);
    Emit(due);
    if (!loop && playTime_ >= duration) playing_ = false;
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    if (loadedName_ != sprite) {
        loadedName_ = sprite;
        loaded_ = sprite.empty() ? Sprite{} : ArtLibrary::Get().Load(sprite);
    }
    Texture* tex = loaded_.valid() ? loaded_.texture.get() : SoftCircleTexture().get();
    std::vector<ClipVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const auto& p : particles_) {
        float t = p.age / p.lifetime;
        float half = p.size * Lerp(1, endSizeFactor, t) / 2;
        Color c = Lerp(startColor, endColor, t);
        // Only the centre goes through the transform, so the object's scale or rotation does not
        // change the quad itself.
        Vec2 at = worldSpace ? p.position : transform().TransformPoint(p.position);
        int base = int(vertices.size());
        vertices.push_back({at + Vec2{-half, -half}, {0, 1}, c});
        vertices.push_back({at + Vec2{half, -half}, {1, 1}, c});
        vertices.push_back({at + Vec2{half, half}, {1, 0}, c});
        vertices.push_back({at + Vec2{-half, half}, {0, 0}, c});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    context.Triangles(tex, vertices, indices, false);
}

void RegisterParticleSystem() {
    RegisterComponent<ParticleSystem>(
        "ParticleSystem",
        RendererFields<P>(
            {Field("shape", &P::shape), Field("shapeSize", &P::shapeSize), Field("direction", &P::direction),
             Field("spread", &P::spread), Field("startSpeed", &P::startSpeed), Field("startSize", &P::startSize),
             Field("endSizeFactor", &P::endSizeFactor), Field("startLifetime", &P::startLifetime),
             Field("startColor", &P::startColor), Field("endColor", &P::endColor), Field("gravity", &P::gravity),
             Field("emissionRate", &P::emissionRate), Field("maxParticles", &P::maxParticles), Field("loop", &P::loop),
             Field("duration", &P::duration), Field("burstCount", &P::burstCount),
             Field("playOnAwake", &P::playOnAwake), Field("worldSpace", &P::worldSpace), Field("sprite", &P::sprite)}));
}

}  // namespace rumbler
