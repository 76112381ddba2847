#pragma once

#include <cstddef>
#include <vector>

namespace synth {

/// Attack, decay, sustain, release: a linear rise over `attack` seconds, an exponential fall towards
/// `sustain` with time constant `decay`, and after the note is let go an exponential release with time
/// constant `release`. A percussive sound has sustain 0.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.05f;

    /// Level 0..1 at `t` seconds into a note held for `held` seconds.
    float At(float t, float held) const;
    /// Level at `t` of a note that is never let go: struck sounds, with sustain 0, fade by the decay.
    float At(float t) const;
    /// The levels of the first `samples` samples of a note held for `held` seconds: many notes of one
    /// length share one table, which saves an exponential per sample.
    std::vector<float> Table(float held, size_t samples) const;
};

}  // namespace synth
