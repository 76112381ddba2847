#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace synth {

/// Number of samples in `seconds`.
int Samples(float seconds);

/// Scales `signal` so its loudest sample reaches `peak` (0..1 of full scale) and stores it as 16-bit.
/// A one-shot sound gets a millisecond of fade-in and a few of fade-out so that it starts and stops
/// without a click; a loop is left as it is, since its end runs on into its start.
gf::AudioClip Mixdown(std::string name, const std::vector<float>& signal, float peak, bool loop = false);

}  // namespace synth
