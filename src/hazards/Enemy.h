#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SpawnTemplate.h"

namespace gf {
class Collider;
class ParticleSystem;
class SoundSource;
struct Contact;
}  // namespace gf
class EnemyAI;

/// An enemy ship: entry move to its station, hit points, destruction and the drifting wreck.
/// Tag "Enemy", layer 12. The fields that point at the ship's own parts are set by the template.
class Enemy : public gf::Component {
public:
    int pointsToAdd = 0;
    /// Hit points lost at every contact with an asteroid (layer 10).
    float impactDmg = 0;
    float HP = 1;
    gf::Collider* thisColl = nullptr;
    /// Burst copied at every contact the ship survives.
    gf::SpawnTemplate hitEffect;
    gf::ParticleSystem* explosion = nullptr;
    EnemyAI* AI = nullptr;
    gf::SoundSource* hitSound = nullptr;
    gf::SoundSource* explosionSound = nullptr;
    /// The ship has been destroyed and is a wreck.
    bool destroyed = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContact(const gf::Contact& other) override;

    /// Lowers `HP`; the destruction test comes with the ship's own contact handling.
    void ApplyDamage(float damage);
    /// Destroys the ship at once with its points, unless it is already a wreck.
    void InstaDestroy();

private:
    void HitEffect();
    gf::Sequence Init();
    void DestroySteps();
};
