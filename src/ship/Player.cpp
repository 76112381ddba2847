#include "ship/Player.h"

#include "game/GameManager.h"
#include "platform/app/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/audio/SoundSource.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "scene/Layers.h"
#include "ship/Controls.h"

using gf::Time;

namespace {
constexpr float kWreckDrift = 800;      // world units a second along -x
constexpr float kSparksDrift = 1000;    // how far the hit sparks trail behind
constexpr float kSparksLife = 1.5f;     // game seconds
constexpr float kFadeSeconds = 0.5f;    // each half of the blink
constexpr float kGameOverDelay = 1.5f;  // game seconds from the explosion to the game-over view
}  // namespace

void Player::OnCreate() {
    // Parked, so stopping a handle whose sequence never ran does nothing. The shield and the
    // two button cool-downs come with the shield and boost; until then their handles stay empty.
    invulnerRoutine = gf::SequenceHandle(WaitAndLeaveShield(1));
    allSprites = object().GetComponentsInChildren<gf::SpriteRenderer>();
    controller = object().GetComponent<Controls>();
    coll = object().GetComponent<gf::Collider>();
    shield = false;
    gameOver = false;
    lifes = GameManager::Instance->startLife + 3;
    GameManager::Instance->RefreshLifesUI();
}

void Player::OnFrame() {
    if (gameOver) object().Translate({-kWreckDrift * Time::GameDelta(), 0, 0});
}

void Player::OnContact(const gf::Contact& other) {
    if (other.layer == layers::kHarmless) return;
    if (shield) return;
    lifes -= 1;
    hitSound->Play();
    GameManager::Instance->RefreshLifesUI();
    if (lifes >= 1) {
        HitEffect();
        return;
    }
    explosion->Play();
    coll->SetEnabled(false);
    SetSprites(false);
    explosionSound->Play();
    gameOver = true;
    GameManager::Instance->GameOver();
    controller->SetEnabled(false);
    Time::SetScale(1);  // also out of slow motion
    Start(WaitAndStopTime(kGameOverDelay));
}

void Player::StartGame() {
    effectiveShieldDurate = float(shieldDurate + 2 * GameManager::Instance->shieldLvl);
}

void Player::AddLifes(int32_t add) {
    lifes += add;
    GameManager::Instance->RefreshLifesUI();
}

void Player::SetSprites(bool value) {
    for (gf::SpriteRenderer* r : allSprites) r->SetEnabled(value);
}

void Player::HitEffect() {
    gf::SceneObject& sparks = hitEffect.Spawn(object().Position(), 0);
    sparks.GetComponent<gf::ParticleSystem>()->Play();
    HitInvulner();
    const gf::Vec3 at = sparks.Position();
    gf::Tween::MoveTo(sparks, {.position = {at.x - kSparksDrift, at.y, at.z}, .time = kSparksLife, .ease = gf::Ease::Linear});
    gf::Destroy(sparks, kSparksLife);
}

void Player::HitInvulner() {
    Start(FadeOut());
    GetShieldForTime(1);
}

void Player::GetShieldForTime(int32_t time) {
    shield = true;
    invulnerRoutine = gf::SequenceHandle(WaitAndLeaveShield(time));
    shieldObj->SetActive(true);
    Start(invulnerRoutine);
}

gf::Sequence Player::WaitAndLeaveShield(int32_t time) {
    co_await gf::WaitRealSeconds{float(time)};  // untouchable for real seconds, slow motion or not
    shield = false;
    shieldObj->SetActive(false);
}

gf::Sequence Player::FadeOut() {
    const gf::MaterialPtr material = object().GetComponent<gf::SpriteRenderer>()->material;
    while (material->color.a > 0) {
        material->color.a -= Time::GameDelta() / kFadeSeconds;
        co_await gf::NextFrame{};
    }
    // From here on every part of the ship shares the ship's own material and blinks with it.
    for (gf::SpriteRenderer* r : allSprites) r->material = material;
    Start(FadeIn());
}

gf::Sequence Player::FadeIn() {
    const gf::MaterialPtr material = object().GetComponent<gf::SpriteRenderer>()->material;
    while (material->color.a < 1) {
        material->color.a += Time::GameDelta() / kFadeSeconds;
        co_await gf::NextFrame{};
    }
    for (gf::SpriteRenderer* r : allSprites) r->material = material;
}

gf::Sequence Player::WaitAndStopTime(float time) {
    co_await gf::WaitGameSeconds{time};
    GameManager::Instance->gameOverView->SetActive(true);
    object().SetActive(false);
    Time::SetScale(0);
}
