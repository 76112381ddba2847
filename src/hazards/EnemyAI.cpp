/*
 * Steers an enemy ship in short steps and fires its guns in a separate loop. While no step is
 * running, a frame casts four rays, turns the pattern of hits into a step length and aims the step
 * at the player's height. The running step blocks further scans through inMovement until its time
 * is up. The fire loop restarts itself after its pause and checks the ship's destroyed flag before
 * a volley.
 */
#include "hazards/EnemyAI.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "game/CollisionLayers.h"
#include "game/GameManager.h"
#include "hazards/Enemy.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/FloatMath.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

using gf::Sequence;
using gf::Vec2;
using gf::Vec3;

namespace {

bool HitAsteroid(const gf::RayHit& hit) {
    const gf::SceneObject* o = hit.object.Get();
    return hit.hit && o && o->Layer() == layers::kAsteroid;
}

}  // namespace

void EnemyAI::OnCreate() {
    layer_mask = gf::Physics::GetMask({"Asteroid"});
    inMovement = false;
    hits.assign(rays.size(), gf::RayHit{});
    if (gf::SceneObject* p = object().scene().FindWithTag("Player")) player = p->Handle();
    thisEnemy = object().GetComponent<Enemy>();
}

void EnemyAI::OnFirstFrame() { Start(OpenFire()); }

void EnemyAI::OnFrame() { CheckAsteroid(); }

void EnemyAI::CheckAsteroid() {
    if (inMovement) return;
    // The ship's local up in world space: world +x for a ship turned as it is spawned.
    const float rad = object().Rotation() * std::numbers::pi_v<float> / 180.0f;
    // At a rotation of -90 degrees the sine is -1 and the cosine 0, so the vector is (400, 0).
    const Vec2 direction = Vec2{-gf::Sin(rad), gf::Cos(rad)} * 400;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 origin = (rays[i]->Position() + Vec3{100, 0, 0}).xy();
        hits[i] = gf::Physics::Raycast(origin, direction, 400, layer_mask);
    }
    if (!hits[0] && !hits[1] && !hits[2] && !hits[3]) {
        Move(2);
        return;
    }
    // The weights add up: asteroids on rays 0 and 2 give -4 + 9 = 5, a step of 150 units. Hits on
    // all four rays replace the sum with 11, or 330 units.
    int m = 0;
    if (hits[0]) m = HitAsteroid(hits[0]) ? -4 : 0;
    if (HitAsteroid(hits[1])) m -= 7;
    if (HitAsteroid(hits[2])) m += 9;
    if (HitAsteroid(hits[3])) m += 5;
    if (hits[0] && hits[1] && hits[2] && hits[3]) m = 11;
    Move(m);
}

void EnemyAI::Move(int moveMolt) {
    // Always towards the player's height; the scan decides only how far. At exactly equal
    // heights the scan's sign stands.
    const float y = object().Position().y;
    if (const gf::SceneObject* p = player.Get()) {
        if (p->Position().y > y)
            moveMolt = std::abs(moveMolt);
        else if (p->Position().y < y)
            moveMolt = -std::abs(moveMolt);
    }
    // The limits below cut the step short: from height 1000, a moveMolt of 5 aims at 1150 and ends
    // at 1029.
    Vec3 target{object().Position().x, y + float(moveMolt * 30), 0};
    if (target.y >= 1030) target.y = 1029;
    if (target.y <= 50) target.y = 51;
    Start(MoveAndReset(target));
}

Sequence EnemyAI::MoveAndReset(Vec3 target) {
    inMovement = true;
    gf::Tween::MoveTo(object(), {target, 0.2f, gf::Ease::Linear});
    // Matches the tween's length; a shorter wait would let the next scan start while the ship is
    // still on its way.
    co_await gf::WaitGameSeconds{0.2f};
    inMovement = false;
}

Sequence EnemyAI::OpenFire() {
    // Runs as long as the ship exists; a wreck keeps waiting but fires nothing.
    if (!thisEnemy->destroyed) {
        if (GameManager::Instance->soundOn) fireSound->Play();
        for (size_t g = 0; g < 2; ++g) {
            const Vec3 muzzle = guns[g]->Position();
            const float r = gf::Random::Range(-150.0f, -100.0f);
            weapons[0].Spawn({muzzle.x + r, muzzle.y, muzzle.z}, guns[g]->Rotation());
        }
    }
    co_await gf::WaitGameSeconds{fireRate + gf::Random::Range(0.5f, 1.0f)};
    Start(OpenFire());
}
