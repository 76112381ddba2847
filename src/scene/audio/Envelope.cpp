/*
 * Computes a note's loudness over time: Held gives the curve while the note sounds, and At fades
 * from the level reached once it is let go.
 */
#include "scene/audio/Envelope.h"

#include <algorithm>

#include "platform/core/FloatMath.h"
#include "scene/audio/Oscillator.h"

namespace synth {

namespace {

float Held(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    return e.sustain + (1 - e.sustain) * gf::Exp(-(t - e.attack) / e.decay);
}

}  // namespace

float Envelope::At(float t, float held) const {
    if (t < 0) return 0;
    if (t <= held) return Held(*this, t);
    // Starting from the level at `held` avoids a jump even if the attack was cut short; the floor
    // prevents division by a zero release.
    return Held(*this, held) * gf::Exp(-(t - held) / std::max(release, 1e-4f));
}

float Envelope::At(float t) const { return t < 0 ? 0 : Held(*this, t); }

std::vector<float> Envelope::Table(float held, size_t samples) const {
    std::vector<float> levels(samples);
    for (size_t i = 0; i < samples; ++i) levels[i] = At(float(i) / kSampleRate, held);
    return levels;
}

}  // namespace synth
