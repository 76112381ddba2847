#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace gf {

/// A burst of particles that fly out and fade, simulated in game time. Particles live in the
/// object's space, so they move with it.
class ParticleSystem : public Component {
public:
    struct Settings {
        int burstCount = 20;
        float lifetimeMin = 0.4f, lifetimeMax = 0.9f;
        float speedMin = 80.0f, speedMax = 320.0f;
        /// Emission directions, degrees: centre and full spread (360 = all around).
        float direction = 0, spread = 360;
        float sizeStart = 18.0f, sizeEnd = 4.0f;
        Color colorStart{}, colorEnd{1, 1, 1, 0};
        /// Speed lost per second, as a fraction.
        float drag = 1.5f;
        bool playOnCreate = false;
    };
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime;
    };

    ParticleSystem();
    explicit ParticleSystem(Settings s, SpritePtr sp = nullptr);
    ~ParticleSystem() override;

    void OnCreate() override;
    /// Emits a fresh burst (the previous one keeps flying).
    void Play();
    void Stop() { particles_.clear(); }
    bool IsPlaying() const { return !particles_.empty(); }
    /// Ages and moves the particles; the engine calls it once a frame.
    void Simulate(float dt);
    const std::vector<Particle>& Particles() const { return particles_; }

    Settings settings;
    SpritePtr sprite;
    int sortingOrder = 10;

private:
    std::vector<Particle> particles_;
};

}  // namespace gf
