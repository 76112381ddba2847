#include "scene/audio/Filter.h"

#include <algorithm>

#include "platform/core/FloatMath.h"
#include "scene/audio/Oscillator.h"

namespace synth {

// Damping sqrt(2) at resonance 0: the flattest pass band, 3 dB down at the cutoff.
Filter::Filter(float cutoffHz, float resonance) : k_(1.41421356f * (1 - std::clamp(resonance, 0.0f, 0.98f))) {
    SetCutoff(cutoffHz);
}

void Filter::SetCutoff(float cutoffHz) {
    const float hz = std::clamp(cutoffHz, 10.0f, kSampleRate * 0.45f);
    const float g = gf::Tan(float(kTwoPi) * 0.5f * hz / kSampleRate);
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

}  // namespace synth
