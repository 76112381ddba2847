/*
 * Turns the phase taken before each advance into radians for its sine.
 */
#include "scene/audio/Oscillator.h"

#include "platform/core/FloatMath.h"

namespace synth {

float Oscillator::Sine(float hz) { return gf::Sin(float(kTwoPi * Advance(Step(hz)))); }

}  // namespace synth
