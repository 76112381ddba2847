/*
 * Runs an asteroid from its random setup through drift and hits to its explosion. The first frame
 * fixes the kind, and with it the sprite, the hit effect and the step by which later shots shrink
 * it. A player's bullet shrinks it, ends it or does nothing, depending on the kind, and a width
 * test then decides whether it breaks. Contacts and the forced destruction end in the same closing
 * sequence, which rolls the power-up; emeralds and points, where given, are handed out before it
 * starts.
 */
#include "hazards/AsteroidScript.h"

#include "game/CollisionLayers.h"
#include "game/GameManager.h"
#include "game/PlayerRecords.h"
#include "hazards/PowerUp.h"
#include "platform/app/EngineCalls.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

using gf::Random;
using gf::Sequence;
using gf::Vec3;

namespace {

// Tests just the two ends of the range, so the gray kinds must stay numbered without a gap: 4 to 7
// pass, 3 and 8 do not.
bool IsGray(int kind) { return kind >= AsteroidScript::kGray && kind <= AsteroidScript::kGrayDark; }

bool CarriesEmerald(int kind) {
    return kind == AsteroidScript::kEmeraldFourShots || kind == AsteroidScript::kEmeraldTwoShots;
}

// One test of the power-up roll.
bool Rolls(GameManager& manager, AsteroidScript::Chance chance) {
    return manager.GetResponseInPerc(chance.min, chance.max);
}

// A burst copy drifts left with the field while it fades.
void DriftLeft(gf::SceneObject& effect) {
    gf::Tween::MoveTo(effect, {effect.Position() - Vec3{1900, 0, 0}, 1.5f, gf::Ease::Linear});
}

}  // namespace

void AsteroidScript::OnFirstFrame() {
    speed = 800 + Random::Range(0.0f, 400.0f);
    asteroidType = Random::Range(0, int(asteroidTypes.size()));
    const gf::SpritePtr& sprite = asteroidTypes[size_t(asteroidType)];
    object().GetComponent<gf::SpriteRenderer>()->sprite = sprite;
    particleEffect = IsGray(asteroidType) ? grayHitEffect : brownHitEffect;
    rotationValue = Random::Range(70.0f, 250.0f);
    size = Random::Range(2.0f, 2.3f);
    object().SetLocalScale(object().LocalScale() * size);
    // Traced after sizing; the shape follows every later change of scale.
    object().AddComponent<gf::Collider>(*sprite);
    // Read after the random size is applied, so the quarter refers to the sized width: a template
    // width of 1 with a size of 2 gives 2, and a step of 0.5.
    startScale = object().LocalScale().x;
    quartOfScale = startScale / 100 * 25;
    gf::Destroy(object(), 6);
}

void AsteroidScript::OnFrame() {
    const float d = GameManager::Instance->difficultMolt;
    const float dt = gf::Time::GameDelta();
    object().Translate(Vec3{-1, 0, 0} * (speed * dt * (2 * d + 1)));
    object().SetLocalRotation(object().LocalRotation() + rotationValue * dt);
}

void AsteroidScript::OnContact(const gf::Contact& other) {
    if (other.layer == layers::kPlayerBullet) {
        switch (asteroidType) {
        case kOneShot:
            Start(WaitEffectAndDestroy());
            return;
        case kFourShots:
        case kFourShotsDark:
        case kEmeraldFourShots:
            ScaleQuart(0.5f);
            break;
        case kTwoShots:
        case kEmeraldTwoShots:
            ScaleQuart(1);
            break;
        case kGrayInert:
            return;
        default:
            break;
        }
    }
    // Only an asteroid shot down to half its width breaks; other contacts leave it whole.
    if (object().LocalScale().x <= quartOfScale + quartOfScale) {
        if (CarriesEmerald(asteroidType)) emerald.Spawn(object().Position());
        GameManager::Instance->AddPoints(pointsToAdd, object().Position());
        Start(WaitEffectAndDestroy());
    }
}

// Skips the kind switch and the width test, so even a kind that ignores shots, or one that pays
// nothing when shot, gives its points here.
void AsteroidScript::DestroyMe() {
    if (CarriesEmerald(asteroidType)) emerald.Spawn(object().Position());
    GameManager::Instance->AddPoints(pointsToAdd, object().Position());
    Start(WaitEffectAndDestroy());
}

// For a starting width of 2 the quarter is 0.5: a molt of 0.5 takes off 0.25, giving 1.75, 1.5,
// 1.25 and 1, so the fourth shot breaks it; a molt of 1 gets there in two. The z scale stays as it
// is.
void AsteroidScript::ScaleQuart(float molt) {
    Start(HitEffect());
    // Single precision, in this order: the rounding sometimes leaves the width a hair above
    // half, and then one more shot is needed.
    object().SetLocalScale(object().LocalScale() - Vec3{quartOfScale, quartOfScale, 0} * molt);
}

Sequence AsteroidScript::HitEffect() {
    gf::SceneObject& effect = particleEffect.Spawn(object().Position());
    effect.GetComponent<gf::ParticleSystem>()->Play();
    DriftLeft(effect);
    const gf::ObjectHandle copy = effect.Handle();
    co_await gf::WaitGameSeconds{1.5f};
    if (gf::SceneObject* e = copy.Get()) gf::Destroy(*e);
}

Sequence AsteroidScript::WaitEffectAndDestroy() {
    PlayerRecords::Note(PlayerRecords::RunEvent::AsteroidBroken);
    GameManager& manager = *GameManager::Instance;
    if (!CarriesEmerald(asteroidType)) {
        // Stays -1 when no roll succeeds, and then nothing is dropped. A later chance is drawn
        // only after the earlier ones failed: with the shares given in the header, the shield gets
        // 9 % of the remaining 84 %, about 7.6 % of these explosions.
        int code = -1;
        if (Rolls(manager, kExtraLifeChance))
            code = GameManager::kExtraLifeCode;
        else if (Rolls(manager, kShieldChance))
            code = GameManager::kShieldCode;
        else if (Rolls(manager, kBoostChance))
            code = GameManager::kBoostCode;
        if (code >= 0) dropObj.Spawn(object().Position()).GetComponent<PowerUp>()->PowerUP(code);
    }
    // The object is kept until the wait below is over, so it is hidden and loses its shape first;
    // otherwise it could still be seen and hit while the burst fades.
    object().GetComponent<gf::Collider>()->SetEnabled(false);
    object().GetComponent<gf::SpriteRenderer>()->SetEnabled(false);
    gf::SceneObject& effect = particleEffect.Spawn(object().Position());
    effect.GetComponent<gf::ParticleSystem>()->Play();
    manager.PlayAsteroidExplosion();
    DriftLeft(effect);
    const gf::ObjectHandle copy = effect.Handle();
    co_await gf::WaitGameSeconds{1.5f};
    if (gf::SceneObject* e = copy.Get()) gf::Destroy(*e);
    gf::Destroy(object());
}
