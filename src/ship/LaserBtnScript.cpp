#include "ship/LaserBtnScript.h"

#include <numbers>

#include "game/GameManager.h"
#include "game/PlayerRecords.h"
#include "hazards/AsteroidScript.h"
#include "hazards/Enemy.h"
#include "platform/app/EngineCalls.h"
#include "platform/core/FloatMath.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiImage.h"

using gf::Vec3;

namespace {
constexpr float kRayStart = 100;    // the rays start this far ahead of the emitters
constexpr float kRayLength = 1800;
constexpr float kMissLength = 3000;  // a beam that meets nothing ends this far right of its emitter
constexpr float kMarkerBack = 10;    // the markers stand this far short of the beams' ends
constexpr float kFlickerScale = 0.125f;

bool NamesObject(const gf::RayHit& hit) { return hit.hit && hit.object.IsValid(); }

// A target destroyed during the wait, by the other beam or by a shot, counts as gone although its
// explosion still shows: its shape is off, or its removal is due. Else both beams on one asteroid
// would score it twice.
bool StillStanding(const gf::SceneObject& o) {
    const auto* shape = o.GetComponent<gf::Collider>();
    return !o.IsBeingDestroyed() && (!shape || shape->Enabled());
}

Vec3 EndOf(const gf::RayHit& hit, const gf::SceneObject& emitter) {
    if (NamesObject(hit)) return {hit.point.x, hit.point.y, 0};
    return emitter.Position() + Vec3{kMissLength, 0, 0};  // world +x, whatever the button's turn
}
}  // namespace

void LaserBtnScript::OnCreate() {
    auto* pointer = object().GetComponent<gf::PointerEvents>();
    pointer->OnDown([this] { OnPointerDown(); });
    pointer->OnUp([this] { OnPointerUp(); });
}

void LaserBtnScript::OnFirstFrame() {
    canUse = true;
    const float topTime = gf::Random::Range(0.3f, 0.7f);
    const float downTime = gf::Random::Range(0.3f, 0.7f);
    // Endless ping-pong on x alone, with the tween package's default easing.
    gf::Tween::ScaleTo(topLaser->object(), {.x = kFlickerScale, .time = topTime, .loop = gf::LoopType::PingPong});
    gf::Tween::ScaleTo(downLaser->object(), {.x = kFlickerScale, .time = downTime, .loop = gf::LoopType::PingPong});
}

void LaserBtnScript::OnFrame() {
    // The meter as it stood before this frame's change.
    const float fill = gf::InverseLerp(0, maxTimeLaser, timeRecharge);
    chargeIndicator->fillAmount = fill;
    chargeIndicatorTop->fillAmount = fill;

    GameManager& gm = *GameManager::Instance;
    if (pressed && canUse && timeRecharge < maxTimeLaser && gm.inGame) {
        Laser();
        chargeIndicatorTop->color = kFiringTint;
        gm.PlayLaserSound();
        return;
    }

    gm.StopLaserSound();
    chargeIndicatorTop->color = kIdleTint;
    topLaser->start = topLaser->object().Position();
    downLaser->start = downLaser->object().Position();
    topLaser->end = topLaser->object().Position();
    downLaser->end = downLaser->object().Position();
    topLaserHit->SetPosition(kParking);
    downLaserHit->SetPosition(kParking);

    // Draining past zero leaves the meter below it, locked, for one frame.
    if (timeRecharge < 0) {
        timeRecharge = 0;
        canUse = true;
    } else if (timeRecharge > 0) {
        timeRecharge -= 2 * gf::Time::GameDelta();
        canUse = timeRecharge == 0;
    } else {
        canUse = true;
    }
}

void LaserBtnScript::OnPointerDown() {
    topLaser->object().SetActive(true);
    downLaser->object().SetActive(true);
    pressed = true;
}

void LaserBtnScript::OnPointerUp() {
    topLaser->object().SetActive(false);
    downLaser->object().SetActive(false);
    pressed = false;
}

void LaserBtnScript::Laser() {
    // A burst starts with the meter at 1.
    if (timeRecharge == 0) timeRecharge = 1;
    timeRecharge += gf::Time::GameDelta();

    topLaser->start = topLaserObj->Position();
    downLaser->start = downLaserObj->Position();

    // The button's own right-hand axis; only its direction counts.
    const float rad = object().Rotation() * std::numbers::pi_v<float> / 180.0f;
    const gf::Vec2 direction = gf::Vec2{gf::Cos(rad), gf::Sin(rad)} * 400;
    hitTop = gf::Physics::Raycast((topLaserObj->Position() + Vec3{kRayStart, 0, 0}).xy(), direction, kRayLength, layer_masks);
    hitDown = gf::Physics::Raycast((downLaserObj->Position() + Vec3{kRayStart, 0, 0}).xy(), direction, kRayLength, layer_masks);

    topLaser->end = EndOf(hitTop, *topLaserObj);
    downLaser->end = EndOf(hitDown, *downLaserObj);

    if (!topLaserCheckActive && NamesObject(hitTop)) Start(TopLaserHit());
    if (!downLaserCheckActive && NamesObject(hitDown)) Start(DownLaserHit());

    topLaserHit->SetPosition(topLaser->end - Vec3{kMarkerBack, 0, 0});
    downLaserHit->SetPosition(downLaser->end - Vec3{kMarkerBack, 0, 0});
}

gf::Sequence LaserBtnScript::TopLaserHit() { return LaserHit(hitTop, topLaserCheckActive); }

gf::Sequence LaserBtnScript::DownLaserHit() { return LaserHit(hitDown, downLaserCheckActive); }

gf::Sequence LaserBtnScript::LaserHit(const gf::RayHit& hit, bool& checkActive) {
    checkActive = true;
    const gf::ObjectHandle target = hit.object;
    co_await gf::WaitRealSeconds{timeForDestroyLaser};  // real time: slow motion does not stretch it
    // Only the beam's latest ray counts, whatever it met in between; a target gone since is none.
    gf::SceneObject* o = hit.object.Get();
    if (hit.hit && o && pressed && hit.object == target && StillStanding(*o)) {
        if (o->Tag() == "Asteroid") {
            o->GetComponent<AsteroidScript>()->DestroyMe();
        } else if (o->Tag() == "Enemy") {
            Enemy& enemy = *o->GetComponent<Enemy>();
            if (!enemy.destroyed) PlayerRecords::Note(PlayerRecords::RunEvent::LaserKill);
            enemy.InstaDestroy();
        } else if (o->Tag() == "EnemyBullet") {
            gf::Log::Info("EnemyBullet");
            gf::Destroy(*o);
        }
    }
    checkActive = false;
}
