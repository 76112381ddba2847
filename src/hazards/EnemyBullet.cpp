#include "hazards/EnemyBullet.h"

#include "game/GameManager.h"
#include "platform/app/EngineCalls.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

void EnemyBullet::OnFirstFrame() { gf::Destroy(object(), 3); }

void EnemyBullet::OnFrame() {
    const float d = GameManager::Instance->difficultMolt;
    // World -x whatever the rotation: at full difficulty three times as fast.
    object().Translate(gf::Vec3{-1, 0, 0} * (speed * gf::Time::GameDelta() * (2 * d + 1)));
}

void EnemyBullet::OnContact(const gf::Contact&) {
    // One effect per bullet, even when it strikes two bodies in one step.
    if (object().IsBeingDestroyed()) return;
    hitEffect.Spawn(object().Position());
    gf::Destroy(object());
}
