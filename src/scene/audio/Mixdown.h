#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace synth {

/// Number of samples in `seconds`.
int Samples(float seconds);

/// A clip of `seconds` whose samples `synthesize` makes when they are first needed.
gf::AudioClip Clip(std::string name, float seconds, gf::AudioClip::Synthesizer synthesize);

/// Scales `signal` so its loudest sample reaches `peak` (0..1 of full scale) and stores it as 16-bit.
/// A one-shot sound gets a millisecond of fade-in and a few of fade-out so that it starts and stops
/// without a click; a loop is left as it is, since its end runs on into its start.
std::vector<int16_t> Mixdown(const std::vector<float>& signal, float peak, bool loop = false);

}  // namespace synth
