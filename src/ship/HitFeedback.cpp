#include "ship/HitFeedback.h"

#include <algorithm>

#include "game/PlayerSettings.h"
#include "platform/core/FloatMath.h"
#include "platform/haptics/Vibration.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/UiImage.h"
#include "ship/Player.h"

HitFeedback::~HitFeedback() {
    // The camera outlives the scene: a reload in mid-shake must not leave the world askew.
    if (shakeLeft_ > 0) gf::Camera::Main().SetWorldShift({});
}

void HitFeedback::OnCreate() {
    lastLifes_ = player->lifes;
    edgeFlash->object().SetActive(false);
    blastFlash->object().SetActive(false);
}

void HitFeedback::OnFrame() {
    // Lives only ever drop by a hit; pickups, a new run and an extra life raise them.
    const bool destroyed = player->gameOver;
    if (destroyed && !wasDestroyed_) {
        Feel(destroyedFactor);
        // The white core and the flash light the whole screen up; the ship's own explosion stays.
        if (!settings->values.reducedMotion) {
            blast->Play();
            blastFlashLeft_ = blastFlashSeconds;
        }
    } else if (player->lifes < lastLifes_) {
        Feel(1);
    }
    lastLifes_ = player->lifes;
    wasDestroyed_ = destroyed;

    // Real time: the feedback is as short in slow motion as at full speed.
    const float dt = gf::Time::RealDelta();
    Fade(*edgeFlash, flashLeft_, flashSeconds);
    Fade(*blastFlash, blastFlashLeft_, blastFlashSeconds);
    flashLeft_ = std::max(0.0f, flashLeft_ - dt);
    blastFlashLeft_ = std::max(0.0f, blastFlashLeft_ - dt);

    if (shakeLeft_ > 0) {
        shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
        shakeClock_ += dt;
        // A fixed wobble dying away, not a random one: the game's random numbers stay the
        // run's own, so a seed replays the same run with the shake on or off.
        const float d = shakeDistanceNow_ * (shakeLength_ > 0 ? shakeLeft_ / shakeLength_ : 0);
        gf::Camera::Main().SetWorldShift({d * gf::Sin(float(shakeClock_ * 97.0)), d * gf::Cos(float(shakeClock_ * 71.0))});
    }
}

void HitFeedback::Feel(float factor) {
    const bool still = settings->values.reducedMotion;
    if (!still) flashLeft_ = flashSeconds;
    if (settings->values.shake && !still) {
        shakeLength_ = shakeLeft_ = shakeSeconds * factor;
        shakeDistanceNow_ = shakeDistance * factor;
        shakeClock_ = 0;
    }
    if (settings->values.vibration) gf::Vibration::Rumble(std::min(1.0f, buzzStrength * factor), buzzSeconds * factor);
}

void HitFeedback::Fade(gf::UiImage& image, float& left, float seconds) {
    image.object().SetActive(left > 0);
    image.color.a = seconds > 0 ? std::clamp(left / seconds, 0.0f, 1.0f) : 0.0f;
}
