#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SpawnTemplate.h"

/// A gun bullet: flies along world +x in game time, damages the enemy ship it strikes and
/// leaves a hit effect wherever it strikes something.
class Bullet : public gf::Component {
public:
    /// World units per second of game time.
    float speed = 1500;
    /// Copied where the bullet strikes.
    gf::SpawnTemplate hitEffect;
    /// Hit points taken from an enemy ship.
    float damage = 1;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContact(const gf::Contact& other) override;
};
