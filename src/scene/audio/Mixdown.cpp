/*
 * Converts between seconds and samples, and turns a float signal into 16-bit samples at a chosen
 * peak.
 */
#include "scene/audio/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "scene/audio/Oscillator.h"

namespace synth {

int Samples(float seconds) { return int(std::lround(seconds * kSampleRate)); }

gf::AudioClip Clip(std::string name, float seconds, gf::AudioClip::Synthesizer synthesize) {
    return gf::AudioClip(std::move(name), size_t(Samples(seconds)), std::move(synthesize));
}

std::vector<int16_t> Mixdown(const std::vector<float>& signal, float peak, bool loop) {
    float loudest = 0;
    for (float s : signal) loudest = std::max(loudest, std::abs(s));
    // An empty or silent signal gets gain 0, which avoids dividing by zero.
    const float gain = loudest > 0 ? std::clamp(peak, 0.0f, 1.0f) * 32767.0f / loudest : 0.0f;
    const size_t fadeIn = loop ? 0 : std::min(signal.size(), size_t(Samples(0.001f)));
    // 0.008 s is 353 samples: `left` runs from 353 down to 1 there, so the tail falls from 352/353
    // to exactly 0 on the last sample.
    const size_t fade = loop ? 0 : std::min(signal.size(), size_t(Samples(0.008f)));
    std::vector<int16_t> samples(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        const size_t left = signal.size() - i;
        const float head = i < fadeIn ? float(i) / float(fadeIn) : 1.0f;
        const float tail = left <= fade ? float(left - 1) / float(fade) : 1.0f;
        samples[i] = int16_t(std::clamp(std::lround(signal[i] * gain * head * tail), -32767l, 32767l));
    }
    return samples;
}

}  // namespace synth
