#include "game/FirstRunLesson.h"

#include <algorithm>

#include "game/GameManager.h"
#include "game/PlayerSettings.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "ship/Controls.h"
#include "ship/FollowWorld.h"

void FirstRunLesson::OnCreate() {
    controls->openFireBtn->AddListener([this] {
        // A shot leaves only at normal speed during a run: a tap in slow motion taught nothing.
        if (gf::Time::Scale() == 1.0f && GameManager::Instance->inGame) fired_ = true;
    });
}

void FirstRunLesson::OnFrame() {
    const GameManager& gm = *GameManager::Instance;
    GameSettings& done = settings->values;
    const bool playing = gm.inGame && !gm.inPause;

    // A glide: the tracked finger was lifted where it steers (a lift over a button leaves the
    // indicator up and teaches nothing).
    const bool indicatorUp = controls->indicator->object().ActiveSelf();
    const bool aiming = controls->inputofMove != Controls::kNoTouch && indicatorUp;
    if (playing && aiming_ && !aiming && !indicatorUp && !done.steeringHintDone) {
        done.steeringHintDone = true;
        settings->Save();
    }
    aiming_ = aiming;
    if (fired_ && !done.fireHintDone) {
        done.fireHintDone = true;
        settings->Save();
    }
    fired_ = false;

    const float step = fadeSeconds > 0 ? gf::Time::RealDelta() / fadeSeconds : 1.0f;
    Fade(*steeringHint, playing && !done.steeringHintDone, done.steeringHintDone, step);
    // One thing at a time: the fire hint waits until the steering one has gone.
    const bool steeringGone = !steeringHint->object().ActiveSelf() || steeringHint->alpha <= 0;
    Fade(*fireHint, playing && !done.fireHintDone && done.steeringHintDone && steeringGone, done.fireHintDone, step);
    const gf::Button& fire = *controls->openFireBtn;
    fireRing->object().SetPosition(fire.object().Position());
    fireRing->anchor = fire.anchor;
    if (laserButton->ActiveSelf())
        fireHeadline->SetText(std::string(Strings::Get(fireHeadlineBesideLaser)));
    else
        fireHeadline->SetText(std::string(Strings::Get(settings->values.leftHanded ? fireHeadlineLeftHanded : fireHeadlineText)));
}

void FirstRunLesson::Fade(gf::GroupAlpha& hint, bool shown, bool done, float step) {
    if (!hint.object().ActiveSelf()) return;
    hint.alpha = std::clamp(hint.alpha + (shown ? step : -step), 0.0f, 1.0f);
    if (done && hint.alpha <= 0) hint.object().SetActive(false);
}
