#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectHandle.h"
#include "platform/scene/SpawnTemplate.h"

namespace gf {
class SceneObject;
class SoundSource;
}  // namespace gf
class Enemy;

/// An enemy ship's steering and fire: four rays look ahead for asteroids and pick the length
/// of each 0.2 s step towards the player's height; an endless loop fires volleys from two guns.
/// Off while the ship enters and after it is destroyed; the fire loop outlives that.
class EnemyAI : public gf::Component {
public:
    /// Ray origin markers on the ship; entries 0 to 3 are used.
    std::vector<gf::SceneObject*> rays;
    /// The latest scan, one result per ray.
    std::vector<gf::RayHit> hits;
    /// The muzzles; entries 0 and 1 are used.
    std::vector<gf::SceneObject*> guns;
    /// Bullet templates; entry 0 serves both guns.
    std::vector<gf::SpawnTemplate> weapons;
    /// The fixed part of the pause between volleys, seconds of game time.
    float fireRate = 1;
    gf::SoundSource* fireSound = nullptr;
    /// The player's ship (tag "Player"); weak, it may be gone.
    gf::ObjectHandle player;
    Enemy* thisEnemy = nullptr;
    /// A steering step is running.
    bool inMovement = false;
    uint32_t layer_mask = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CheckAsteroid();
    void Move(int moveMolt);
    gf::Sequence MoveAndReset(gf::Vec3 target);
    gf::Sequence OpenFire();
};
