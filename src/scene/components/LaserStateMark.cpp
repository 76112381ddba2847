/*
 * Chooses the sprite afresh each frame from the meter's tint, storing no state.
 */
#include "scene/components/LaserStateMark.h"

#include "platform/ui/UiImage.h"
#include "ship/LaserBtnScript.h"

void LaserStateMark::OnFrame() {
    mark->sprite = laser->chargeIndicatorTop->color == LaserBtnScript::kFiringTint ? firing : resting;
}
