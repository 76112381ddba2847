#include "scene/Layers.h"

#include "game/CollisionLayers.h"
#include "platform/physics/Physics.h"

using gf::Physics;

void SetUpLayers() {
    Physics::SetLayerName(layers::kPlayer, "Player");
    Physics::SetLayerName(layers::kPlayerBullet, "PlayerBullet");
    Physics::SetLayerName(layers::kAsteroid, "Asteroid");
    Physics::SetLayerName(layers::kHarmless, "Harmless");
    Physics::SetLayerName(layers::kEnemy, "Enemy");
    Physics::SetLayerName(layers::kEnemyBullet, "EnemyBullet");

    // Pairs that never matter stay out of the broad phase's way.
    Physics::SetLayersCollide(layers::kAsteroid, layers::kAsteroid, false);
    Physics::SetLayersCollide(layers::kPlayerBullet, layers::kPlayerBullet, false);
    // The ship is never struck by its own bullets.
    Physics::SetLayersCollide(layers::kPlayer, layers::kPlayerBullet, false);
    // Enemy fire never strikes enemy ships; enemy ships pass each other.
    Physics::SetLayersCollide(layers::kEnemyBullet, layers::kEnemy, false);
    Physics::SetLayersCollide(layers::kEnemyBullet, layers::kEnemyBullet, false);
    Physics::SetLayersCollide(layers::kEnemy, layers::kEnemy, false);
    // A player's bullet lowers an enemy's hit points before the enemy tests them, so the
    // fatal bullet destroys the ship at once and scores.
    Physics::SetLayerHandledFirst(layers::kPlayerBullet, true);
}
