/*
 * Copies this component's state, inverted, onto hidden, which must be set before OnCreate runs.
 */
#include "platform/scene/HideWhileActive.h"

#include "platform/scene/SceneObject.h"

namespace gf {

void HideWhileActive::OnCreate() { hidden->SetActive(!IsActiveAndEnabled()); }

void HideWhileActive::OnActiveChanged(bool activeAndEnabled) { hidden->SetActive(!activeAndEnabled); }

}  // namespace gf
