#pragma once

#include "platform/audio/AudioClip.h"

namespace synth {

/// The background music: a calm arpeggio over bass and pad in A minor, 8 bars at 96 beats a minute
/// (20 s), rendered in a circle so that its end runs on into its start without a click.
gf::AudioClip MusicLoop();

}  // namespace synth
