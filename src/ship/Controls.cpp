#include "ship/Controls.h"

#include <string>

#include "game/GameManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "ship/FollowWorld.h"
#include "ship/Player.h"
#include "ship/UpgradeEffects.h"

using gf::Camera;
using gf::Time;
using gf::Vec3;

namespace {
constexpr float kGunSpread = 70;  // a bullet leaves up to this far ahead of or behind its gun

// Where a touch lies on the field. Touches come in screen pixels; on any screen but one of the
// field's own size (and with margins beside the field) pixels are not world units.
Vec3 FieldPoint(Vec3 screen) { return Camera::Main().ScreenToWorldPoint(screen); }
}  // namespace

void Controls::OnCreate() {
    openFireBtn->AddListener([this] { OnOpenFireButtonClick(); });
    useShieldBtn->AddListener([this] { UseShield(); });
    useBoostBtn->AddListener([this] { UseBoost(); });
}

void Controls::OnFrame() {
    openFireCantUse->object().SetActive(Time::Scale() != 1.0f);
    Move();
}

void Controls::Move() {
    const std::vector<gf::Touch>& touches = gf::Input::Touches();
    const GameManager& gm = *GameManager::Instance;
    if (touches.empty() || !gm.inGame) {
        inputofMove = kNoTouch;
        return;
    }
    for (const gf::Touch& touch : touches) {
        if (gf::Ui::IsPointerOverElement(touch.fingerId)) continue;
        const Vec3 screen{touch.position.x, touch.position.y, 0};
        switch (touch.phase) {
            case gf::TouchPhase::Began:
                // Any new finger takes the steering over, also from one already tracked.
                inputofMove = touch.fingerId;
                Time::SetScale(UpgradeEffects::SlowMotionScale(gm.slowTimeLvl));
                pressedPoint = screen;
                if (pullMovement) {
                    moveToPoint = screen;
                    finalPoint = FieldPoint(screen) - object().Position();
                    indicator->offset = finalPoint;
                }
                // In slingshot mode the offset stays as the last glide left it: on the ship.
                indicator->object().SetActive(true);
                break;
            case gf::TouchPhase::Moved: {
                // Another finger moving ends this frame's handling, touches after it included.
                if (touch.fingerId != inputofMove) return;
                moveToPoint = screen;
                const Vec3 d = pullMovement ? FieldPoint(screen) - object().Position()
                                            : (FieldPoint(pressedPoint) - FieldPoint(screen)) * movementSpeed;
                finalPoint = d;
                indicator->offset = d;
                break;
            }
            case gf::TouchPhase::Ended: {
                if (touch.fingerId != inputofMove) return;
                const Vec3 v = Camera::Main().ScreenToViewportPoint(indicator->ScreenPosition());
                Vec3 target{v.x * Camera::kFieldWidth, v.y * Camera::kFieldHeight, 0};
                // Only an indicator at or beyond an edge is pulled back onto the field.
                if (v.y >= 1) target.y = 1030;
                if (v.y <= 0) target.y = 52;
                if (v.x >= 1) target.x = 1875;
                if (v.x <= 0) target.x = 40;
                Time::SetScale(1);
                gf::Tween::MoveTo(object(), {.position = target, .time = UpgradeEffects::GlideSeconds(gm.movementLvl)});
                indicator->offset = {};
                indicator->object().SetActive(false);
                inputofMove = kNoTouch;
                break;
            }
            case gf::TouchPhase::Stationary:
            case gf::TouchPhase::Canceled:
                break;
        }
    }
}

void Controls::OnOpenFireButtonClick() {
    if (Time::Scale() != 1.0f || !GameManager::Instance->inGame) return;
    const gf::SpawnTemplate& bullet = weapons[0];
    for (gf::SceneObject* gun : {gunLeft, gunRight}) {
        const Vec3 at = gun->Position();
        const float j = gf::Random::Range(-kGunSpread, kGunSpread);
        bullet.Spawn({at.x + j, at.y, at.z}, gun->Rotation());
    }
    // The last of several gun sounds never plays.
    laserSound[size_t(gf::Random::Range(0, int(laserSound.size()) - 1))]->Play();
}

// Neither button asks whether a run is going on, nor saves: the next save takes the count along.
void Controls::UseShield() {
    GameManager& gm = *GameManager::Instance;
    if (gm.shieldsAmmount < 1) return;
    // Straight to the ship, not through the power-up dispatcher: no pickup sound.
    object().GetComponent<Player>()->GetShield();
    gm.shieldsAmmount -= 1;
    RefrshUI();
}

void Controls::UseBoost() {
    GameManager& gm = *GameManager::Instance;
    if (gm.boostAmmount < 1) return;
    gm.GetBoost(GameManager::kBoostCode);
    gm.boostAmmount -= 1;
    RefrshUI();
}

void Controls::RefrshUI() {
    const GameManager& gm = *GameManager::Instance;
    txtBoostQuantity->SetText(std::to_string(gm.boostAmmount));
    txtShieldQuantity->SetText(std::to_string(gm.shieldsAmmount));
}

void Controls::EndSteering() {
    inputofMove = kNoTouch;
    indicator->offset = {};
    indicator->object().SetActive(false);
}
