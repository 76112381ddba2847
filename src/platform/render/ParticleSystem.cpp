/*
 * Keeps each particle system on the engine's list from construction to destruction, and holds all
 * its bursts in one vector: Play appends to it, Simulate ages, moves and erases.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <numbers>

#include "platform/app/EngineParts.h"
#include "platform/core/FloatMath.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"

namespace gf {

ParticleSystem::ParticleSystem() { EngineParts::Current().particles.push_back(this); }
ParticleSystem::ParticleSystem(Settings s, SpritePtr sp) : ParticleSystem() {
    settings = s;
    sprite = std::move(sp);
}
ParticleSystem::~ParticleSystem() {
    // The engine parts may already be gone when a component dies, so the list is touched only if
    // they exist.
    if (EngineParts* e = EngineParts::TryCurrent()) std::erase(e->particles, this);
}

void ParticleSystem::OnCreate() {
    if (settings.playOnCreate) Play();
}

void ParticleSystem::Play() {
    Rng& rng = Random::Effects();
    for (int i = 0; i < settings.burstCount; ++i) {
        // A spread of 90 gives angles up to 45 degrees either side of direction.
        const float deg = settings.direction + rng.Range(-0.5f, 0.5f) * settings.spread;
        const float rad = deg * std::numbers::pi_v<float> / 180.0f;
        const float speed = rng.Range(settings.speedMin, settings.speedMax);
        particles_.push_back({{0, 0}, {Cos(rad) * speed, Sin(rad) * speed}, 0,
                              rng.Range(settings.lifetimeMin, settings.lifetimeMax)});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (particles_.empty() || dt <= 0 || !object().ActiveInHierarchy()) return;
    // With drag 1.5 and dt 0.1, velocity keeps 0.85 of itself; the floor at zero stops a long step
    // from reversing it.
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
        p.velocity = p.velocity * keep;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace gf
