/*
 * Takes the sine of the phase before it advances.
 */
#include "scene/audio/Oscillator.h"

#include <cmath>

namespace synth {

float Oscillator::Sine(float hz) { return std::sin(float(kTwoPi * Advance(Step(hz)))); }

}  // namespace synth
