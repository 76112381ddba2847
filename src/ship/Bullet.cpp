#include "ship/Bullet.h"

#include "game/CollisionLayers.h"
#include "hazards/Enemy.h"
#include "platform/app/EngineCalls.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {
constexpr float kLifetime = 1.55f;  // game seconds for a bullet that strikes nothing
}

void Bullet::OnFirstFrame() { gf::Destroy(object(), kLifetime); }

void Bullet::OnFrame() {
    object().Translate({speed * gf::Time::GameDelta(), 0, 0});  // world +x, whatever the rotation
}

void Bullet::OnContact(const gf::Contact& other) {
    // Gone at its first contact, even when one step reports several.
    if (object().IsBeingDestroyed()) return;
    if (other.layer == layers::kEnemy)  // every body on the enemy layer carries an Enemy
        other.object.GetComponentInChildren<Enemy>()->ApplyDamage(damage);
    hitEffect.Spawn(object().Position(), 0);
    gf::Destroy(object());
}
