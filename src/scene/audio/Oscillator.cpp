#include "scene/audio/Oscillator.h"

#include <cmath>

namespace synth {

float Oscillator::Sine(float hz) { return std::sin(float(6.283185307179586 * Advance(Step(hz)))); }

}  // namespace synth
