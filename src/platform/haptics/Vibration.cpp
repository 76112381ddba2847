/*
 * Passes each pulse unchanged to the haptic device of the current engine's backend.
 */
#include "platform/haptics/Vibration.h"

#include "platform/app/Backend.h"
#include "platform/app/EngineParts.h"

namespace gf {

void Vibration::Rumble(float strength, float seconds) { EngineParts::Current().backend->Haptics().Rumble(strength, seconds); }

}  // namespace gf
