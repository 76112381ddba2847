/*
 * Keeps the ship's state through a run: what a contact costs, when the ship cannot be hurt, how a
 * boost proceeds and how the run ends. OnContact is the way in for damage and branches to a blink
 * with brief protection or to the wreck and the delayed game-over view. Shield and boost each
 * start two sequences side by side, one for the effect and one that locks its button. The hit
 * protection and the shield share one flag and one visible object, so a new shield first stops
 * whatever else would clear them. The clocks differ: shield and button locks count the run clock,
 * hit protection and boost real seconds, the blink and the wreck game time.
 */
#include "ship/Player.h"

#include <charconv>
#include <string>

#include "game/CollisionLayers.h"
#include "game/GameManager.h"
#include "hazards/Generator.h"
#include "platform/app/EngineCalls.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/audio/SoundSource.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "ship/Controls.h"
#include "ship/UpgradeEffects.h"

using gf::Time;

namespace {
constexpr float kWreckDrift = 800;      // world units a second along -x
constexpr float kSparksDrift = 1000;    // how far the hit sparks trail behind
constexpr float kSparksLife = 1.5f;     // game seconds
constexpr float kFadeSeconds = 0.5f;    // each half of the blink
constexpr float kGameOverDelay = 1.5f;  // game seconds from the explosion to the game-over view
constexpr float kBoostTimeScale = 3;
constexpr int32_t kBoostCoolDownExtra = 45;  // run seconds the boost button stays locked beyond boostDurate

// A float as the log prints it: shortest form, so a whole 12 reads "12".
std::string Number(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

// Looked up by tag on each call, so the scene must hold an object tagged "Generator" that carries
// the component.
Generator& Spawner(const gf::SceneObject& ship) {
    return *ship.scene().FindWithTag("Generator")->GetComponent<Generator>();
}
}  // namespace

void Player::OnCreate() {
    // Parked, so stopping a handle whose sequence never ran does nothing.
    shieldRoutine = gf::SequenceHandle(WaitAndLeaveShield());
    invulnerRoutine = gf::SequenceHandle(WaitAndLeaveShield(1));
    blockShieldforTime = gf::SequenceHandle(BlockShieldBtn());
    blockBoostforTime = gf::SequenceHandle(BlockBoostBtn());
    allSprites = object().GetComponentsInChildren<gf::SpriteRenderer>();
    controller = object().GetComponent<Controls>();
    coll = object().GetComponent<gf::Collider>();
    shield = false;
    gameOver = false;
    lifes = UpgradeEffects::StartingLives(GameManager::Instance->startLife);
    GameManager::Instance->RefreshLifesUI();
}

void Player::OnFrame() {
    // At normal speed the wreck covers about 800 * 1.5 = 1200 units before WaitAndStopTime
    // switches the ship off.
    if (gameOver) object().Translate({-kWreckDrift * Time::GameDelta(), 0, 0});
}

void Player::OnContact(const gf::Contact& other) {
    if (other.layer == layers::kHarmless) return;
    // Set by the shield and by the protection after a hit alike, so neither costs a life.
    if (shield) return;
    lifes -= 1;
    hitSound->Play();
    GameManager::Instance->RefreshLifesUI();
    // From 2 lives a hit leaves 1 and the run goes on; from 1 it leaves 0 and the ship explodes.
    if (lifes >= 1) {
        HitEffect();
        return;
    }
    explosion->Play();
    coll->SetEnabled(false);
    // Hides the renderers but leaves the object active, so the wreck can still drift and the
    // game-over wait can run.
    SetSprites(false);
    explosionSound->Play();
    gameOver = true;
    GameManager::Instance->GameOver();
    controller->SetEnabled(false);
    Time::SetScale(1);  // also out of slow motion
    Start(WaitAndStopTime(kGameOverDelay));
}

void Player::StartGame() {
    effectiveShieldDurate = float(UpgradeEffects::ShieldSeconds(shieldDurate, GameManager::Instance->shieldLvl));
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
    // The tween and the removal below share one duration, so the sparks vanish just as they
    // arrive.
    gf::Tween::MoveTo(sparks, {.position = {at.x - kSparksDrift, at.y, at.z}, .time = kSparksLife, .ease = gf::Ease::Linear});
    gf::Destroy(sparks, kSparksLife);
}

// The blink takes 0.5 + 0.5 game seconds and the protection 1 real second: they match at normal
// speed, while in slow motion the blink lasts longer.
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

void Player::GetShield() {
    shieldObj->SetActive(true);
    gf::Log::Info("Shield Time: " + Number(effectiveShieldDurate));
    if (shieldObj->ActiveInHierarchy()) {
        // Clear the way: a shield always starts afresh at its full length.
        shieldObj->SetActive(false);
        shield = false;
        Stop(shieldRoutine);
        // A protection still waiting would clear the flag and hide the shield object in the middle
        // of the new shield.
        Stop(invulnerRoutine);
        Stop(blockShieldforTime);
        shieldBar->object().Parent()->SetActive(false);
    }
    blockShieldforTime = gf::SequenceHandle(BlockShieldBtn());
    shieldRoutine = gf::SequenceHandle(WaitAndLeaveShield());
    Start(shieldRoutine);
    Start(blockShieldforTime);
}

gf::Sequence Player::WaitAndLeaveShield() {
    gf::SceneObject& container = *shieldBar->object().Parent();
    const GameManager& gm = *GameManager::Instance;
    container.SetActive(true);
    const float end = gm.timeOfGame + effectiveShieldDurate;
    gf::Log::Info("Shield Time: " + Number(effectiveShieldDurate));
    shield = true;
    shieldObj->SetActive(true);
    // On the run clock: it stands still while paused and moves in whole-second steps.
    while (gm.timeOfGame < end) {
        // With a length of 10 the bar is full at 10 seconds left, 4/9 at 5 and empty at 1, so the
        // last second runs on an empty bar.
        shieldBar->fillAmount = gf::InverseLerp(1, effectiveShieldDurate, end - gm.timeOfGame);
        co_await gf::NextFrame{};
    }
    container.SetActive(false);
    shield = false;
    shieldObj->SetActive(false);
}

// Counted from the shield's start: a 10-second shield locks its button for 20, which leaves 10
// after it ends.
gf::Sequence Player::BlockShieldBtn() { return BlockButton(cantUseShield, 2 * effectiveShieldDurate); }

// Uses the base duration, not the upgraded one: a boostDurate of 5 locks the button for 50 run
// seconds.
gf::Sequence Player::BlockBoostBtn() { return BlockButton(cantUseBoost, float(boostDurate + kBoostCoolDownExtra)); }

// The overlay must be a direct child of the button's object. A lock stopped midway leaves the
// button disabled until a newly started one runs to its end.
gf::Sequence Player::BlockButton(gf::UiImage* overlay, float length) {
    gf::Button& button = *overlay->object().Parent()->GetComponent<gf::Button>();
    const GameManager& gm = *GameManager::Instance;
    overlay->object().SetActive(true);
    button.interactable = false;
    const float end = gm.timeOfGame + length;
    while (gm.timeOfGame < end) {
        overlay->fillAmount = gf::InverseLerp(1, length, end - gm.timeOfGame);
        co_await gf::NextFrame{};
    }
    button.interactable = true;
    overlay->object().SetActive(false);
}

void Player::GetBoost() {
    // An older lock left running would free the button at its own, earlier end.
    Stop(blockBoostforTime);
    coll->SetEnabled(false);  // nothing hits the ship, and it collects nothing
    controller->SetEnabled(false);
    Time::SetScale(kBoostTimeScale);
    blockBoostforTime = gf::SequenceHandle(BlockBoostBtn());
    Start(WaitAndStopBoost());
    Start(blockBoostforTime);
}

gf::Sequence Player::WaitAndStopBoost() {
    const float length = UpgradeEffects::BoostSeconds(boostDurate, GameManager::Instance->boostLvl);
    Spawner(object()).StopGenerateForTime(length);
    // Real seconds, because at triple speed a wait in game seconds would be over in a third of the
    // time.
    co_await gf::WaitRealSeconds{length};
    coll->SetEnabled(true);
    controller->SetEnabled(true);
    // A boost that runs out behind the pause view leaves the run frozen; resuming sets 1.
    Time::SetScale(GameManager::Instance->inPause ? 0.0f : 1.0f);
    Spawner(object()).GenerateEnemy();
}

gf::Sequence Player::FadeOut() {
    const gf::MaterialPtr material = object().GetComponent<gf::SpriteRenderer>()->material;
    while (material->color.a > 0) {
        // Alpha falls by 2 per game second and may end slightly below 0; while time is frozen the
        // loop just waits.
        material->color.a -= Time::GameDelta() / kFadeSeconds;
        co_await gf::NextFrame{};
    }
    // From here on every part of the ship shares the ship's own material and blinks with it.
    for (gf::SpriteRenderer* r : allSprites) r->material = material;
    // Started only after the fade-out is done, so the two do not pull the same alpha in opposite
    // directions.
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
    // Has to follow the wait, which counts game seconds and would not finish with time stopped.
    Time::SetScale(0);
}
