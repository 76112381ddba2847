#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SpawnTemplate.h"

namespace gf {
struct Contact;
}

/// An asteroid: picks its kind, size, speed and spin, drifts left while turning, answers the
/// player's bullets by its kind, explodes with points and loot, and is gone after 6 seconds.
/// Tag "Asteroid", layer 10 ("Asteroid"); its shape is traced from its sprite after sizing.
class AsteroidScript : public gf::Component {
public:
    /// Points for destroying this asteroid, before the level bonus.
    int pointsToAdd = 0;
    /// Drift speed before the difficulty factor, units per second.
    float speed = 0;
    /// Spin, degrees per second.
    float rotationValue = 0;
    /// Factor applied once to the template's scale.
    float size = 1;
    /// One sprite per kind; the kind indexes this list.
    std::vector<gf::SpritePtr> asteroidTypes;
    /// The power-up template.
    gf::SpawnTemplate dropObj;
    int asteroidType = 0;
    float startScale = 0;
    /// A quarter of `startScale`: the shrinking step.
    float quartOfScale = 0;
    gf::SpawnTemplate emerald;
    gf::SpawnTemplate brownHitEffect;
    gf::SpawnTemplate grayHitEffect;
    /// Whichever of the two effects this asteroid's kind uses.
    gf::SpawnTemplate particleEffect;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContact(const gf::Contact& other) override;

    /// Destroys the asteroid whatever its kind and size, with its points and loot.
    void DestroyMe();

private:
    void ScaleQuart(float molt);
    gf::Sequence HitEffect();
    gf::Sequence WaitEffectAndDestroy();
};
