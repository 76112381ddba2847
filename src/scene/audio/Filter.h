#pragma once

namespace synth {

/// A state-variable filter (trapezoidal, so it stays stable and in tune up to near the Nyquist rate):
/// one input, low-, band- and high-pass outputs at once.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    /// `resonance` 0 is flat (3 dB down at the cutoff); towards 1 it rings at the cutoff.
    Filter(float cutoffHz, float resonance = 0.0f);

    /// Changing the cutoff costs a tangent; sweeps set it every few samples, not every one.
    void SetCutoff(float cutoffHz);
    Output Process(float input) {
        const float v3 = input - s2_;
        const float v1 = a1_ * s1_ + a2_ * v3;
        const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2 * v1 - s1_;
        s2_ = 2 * v2 - s2_;
        return {v2, v1, input - k_ * v1 - v2};
    }

private:
    float k_;
    float a1_ = 0, a2_ = 0, a3_ = 0;
    float s1_ = 0, s2_ = 0;
};

}  // namespace synth
