/*
 * On creation and on every active change, sets hidden to the opposite state, so hidden must be
 * assigned beforehand.
 */
#include "scene/HideWhileActive.h"

#include "platform/scene/SceneObject.h"

void HideWhileActive::OnCreate() { hidden->SetActive(!IsActiveAndEnabled()); }

void HideWhileActive::OnActiveChanged(bool activeAndEnabled) { hidden->SetActive(!activeAndEnabled); }
