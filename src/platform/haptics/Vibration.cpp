/*
 * Passes each pulse unchanged to the current engine's haptic device.
 */
#include "platform/haptics/Vibration.h"

#include "platform/app/Engine.h"

namespace gf {

void Vibration::Rumble(float strength, float seconds) { Engine::Current().haptics().Rumble(strength, seconds); }

}  // namespace gf
