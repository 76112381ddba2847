#include "hazards/Enemy.h"

#include <vector>

#include "game/CollisionLayers.h"
#include "game/GameManager.h"
#include "game/PlayerRecords.h"
#include "hazards/EnemyAI.h"
#include "platform/app/EngineCalls.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

using gf::Sequence;
using gf::Vec3;

void Enemy::OnFirstFrame() {
    destroyed = false;
    // While it flies in, the ship neither collides nor steers.
    thisColl->SetEnabled(false);
    AI->SetEnabled(false);
    Start(Init());
}

Sequence Enemy::Init() {
    gf::Tween::MoveTo(object(), {Vec3{1500, object().Position().y, 0}, 1.0f, gf::Ease::EaseInOutQuart});
    co_await gf::WaitGameSeconds{1.0f};
    // A ship destroyed on its way in stays a wreck without shape or steering.
    if (!destroyed) {
        thisColl->SetEnabled(true);
        AI->SetEnabled(true);
    }
}

void Enemy::OnFrame() {
    if (destroyed) object().Translate(Vec3{-1, 0, 0} * (800 * gf::Time::GameDelta()));
}

void Enemy::OnContact(const gf::Contact& other) {
    if (GameManager::Instance->soundOn) hitSound->Play();
    if (other.layer == layers::kAsteroid) HP -= impactDmg;
    if (HP > 0) {
        HitEffect();
        return;
    }
    // Only a player's bullet scores; a fatal impact gives nothing.
    if (other.layer == layers::kPlayerBullet) {
        GameManager::Instance->AddPoints(pointsToAdd, object().Position());
        PlayerRecords::Note(PlayerRecords::RunEvent::EnemyDestroyed);
    }
    DestroySteps();
}

void Enemy::ApplyDamage(float damage) { HP -= damage; }

void Enemy::InstaDestroy() {
    // A wreck keeps its tag until it is removed; it is neither scored nor destroyed again.
    if (destroyed) return;
    GameManager::Instance->AddPoints(pointsToAdd, object().Position());
    PlayerRecords::Note(PlayerRecords::RunEvent::EnemyDestroyed);
    DestroySteps();
}

void Enemy::HitEffect() {
    gf::SceneObject& effect = hitEffect.Spawn(object().Position(), 180);
    effect.GetComponent<gf::ParticleSystem>()->Play();
    gf::Tween::MoveTo(effect, {effect.Position() - Vec3{1000, 0, 0}, 1.5f, gf::Ease::Linear});
    gf::Destroy(effect, 1.5f);
}

void Enemy::DestroySteps() {
    std::vector<gf::SpriteRenderer*> sprites;
    for (gf::SpriteRenderer* s : object().GetComponentsInChildren<gf::SpriteRenderer>())
        if (s->object().ActiveInHierarchy()) sprites.push_back(s);
    explosion->Play();
    thisColl->SetEnabled(false);
    AI->SetEnabled(false);
    for (gf::SpriteRenderer* s : sprites) s->SetEnabled(false);
    destroyed = true;
    // The manager may ask for the next ship once no "Enemy"-tagged object is left.
    object().scene().Find("GameManager")->GetComponent<GameManager>()->enemySpawned = false;
    if (GameManager::Instance->soundOn) explosionSound->Play();
    gf::Destroy(object(), 3);
}
