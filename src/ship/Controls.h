#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/SpawnTemplate.h"

namespace gf {
class Button;
class SceneObject;
class SoundSource;
class TextLabel;
class UiImage;
}  // namespace gf

class FollowWorld;

/// The ship's steering by touch and its fire button. While a finger is down the game runs in
/// slow motion and the indicator shows the target; lifting the finger glides the ship there.
class Controls : public gf::Component {
public:
    /// `inputofMove` while no finger is tracked.
    static constexpr int32_t kNoTouch = 99;

    /// True: the target stands under the finger. False (slingshot): the drag, reversed and
    /// multiplied by movementSpeed, sets the target's offset from the ship.
    bool pullMovement = true;
    /// Finger id of the tracked touch; 99 when none is tracked.
    int32_t inputofMove = 0;
    FollowWorld* indicator = nullptr;
    /// Screen pixels (z 0) where the tracked touch began.
    gf::Vec3 pressedPoint{};
    /// Latest screen pixels of the tracked touch.
    gf::Vec3 moveToPoint{};
    /// The target's offset from the ship in world units, as last given to the indicator.
    gf::Vec3 finalPoint{};
    /// Slingshot multiplier, set from the settings.
    float movementSpeed = 2.5f;
    gf::SceneObject* gunLeft = nullptr;
    gf::SceneObject* gunRight = nullptr;
    /// Projectiles; element 0 is the gun bullet.
    std::vector<gf::SpawnTemplate> weapons;
    /// Gun-shot sounds.
    std::vector<gf::SoundSource*> laserSound;
    gf::Button* openFireBtn = nullptr;
    gf::Button* useShieldBtn = nullptr;
    gf::Button* useBoostBtn = nullptr;
    /// Overlay on the fire button while firing is impossible.
    gf::UiImage* openFireCantUse = nullptr;
    gf::TextLabel* txtBoostQuantity = nullptr;
    gf::TextLabel* txtShieldQuantity = nullptr;

    /// The settings and the buttons, for the state dump and the scripts (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("pullMovement", pullMovement);
        v("inputofMove", inputofMove);
        v("movementSpeed", movementSpeed);
        v("openFireBtn", openFireBtn);
        v("useShieldBtn", useShieldBtn);
        v("useBoostBtn", useBoostBtn);
        v("txtBoostQuantity", txtBoostQuantity);
        v("txtShieldQuantity", txtShieldQuantity);
    }

    void OnCreate() override;
    void OnFrame() override;

    /// Shows the shield and boost charges on their buttons.
    void RefrshUI();
    /// The run's end: no finger tracked, the indicator hidden and back on the ship, so it does
    /// not follow the wreck.
    void EndSteering();

private:
    /// The shield and boost buttons: each spends a charge, if there is one.
    void UseShield();
    void UseBoost();
    void Move();
    /// Fires one pair of bullets, only at normal speed during a run.
    void OnOpenFireButtonClick();
};
