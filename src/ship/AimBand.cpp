/*
 * Each frame this decides from the steering state whether the band shows, then pins its ends
 * afresh.
 */
#include "ship/AimBand.h"

#include "game/GameManager.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"
#include "ship/Controls.h"
#include "ship/FollowWorld.h"

void AimBand::OnFrame() {
    // A boost disables the controls without clearing inputofMove, so a finger id alone proves
    // nothing.
    const bool aiming = GameManager::Instance->inGame && controls->Enabled() && !controls->pullMovement &&
                        controls->inputofMove != Controls::kNoTouch && controls->indicator->object().ActiveSelf();
    band->SetEnabled(aiming);
    if (!aiming) return;
    band->start = controls->object().Position();
    band->end = aimPoint->Position();
}
