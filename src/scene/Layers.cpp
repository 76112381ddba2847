#include "scene/Layers.h"

#include "platform/physics/Physics.h"

using gf::Physics;

void SetUpLayers() {
    Physics::SetLayerName(layers::kPlayer, "Player");
    Physics::SetLayerName(layers::kPlayerBullet, "PlayerBullet");
    Physics::SetLayerName(layers::kAsteroid, "Asteroid");
    Physics::SetLayerName(layers::kHarmless, "Harmless");
    Physics::SetLayerName(layers::kEnemy, "Enemy");

    // Pairs that never matter stay out of the broad phase's way.
    Physics::SetLayersCollide(layers::kAsteroid, layers::kAsteroid, false);
    Physics::SetLayersCollide(layers::kPlayerBullet, layers::kPlayerBullet, false);
    // The ship is never struck by its own bullets.
    Physics::SetLayersCollide(layers::kPlayer, layers::kPlayerBullet, false);
}
