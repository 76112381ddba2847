#pragma once

namespace synth {

constexpr float kSampleRate = 44100.0f;
constexpr double kTwoPi = 6.283185307179586;

/// One oscillator with its own phase; each call returns the next sample (-1..1) at `hz` and advances.
/// The phase is double precision so that a loop of whole periods ends exactly where it began. Defined
/// here, since the music calls these millions of times.
class Oscillator {
public:
    explicit Oscillator(double phase = 0) : phase_(phase) {}

    float Sine(float hz);
    /// Band-limited (polyBLEP) sawtooth: bright without aliasing whistles.
    float Saw(float hz) {
        const double step = Step(hz), t = Advance(step);
        return float(2 * t - 1 - PolyBlep(t, step));
    }
    /// Band-limited pulse; `duty` is the high part of each period.
    float Square(float hz, float duty = 0.5f) {
        const double step = Step(hz), t = Advance(step);
        double shifted = t + 1 - duty;
        if (shifted >= 1) shifted -= 1;
        return float((t < duty ? 1.0 : -1.0) + PolyBlep(t, step) - PolyBlep(shifted, step));
    }
    float Triangle(float hz) {
        const double t = Advance(Step(hz));
        return float(t < 0.5 ? 4 * t - 1 : 3 - 4 * t);
    }

private:
    static double Step(float hz) { return double(hz) / double(kSampleRate); }
    /// Returns the phase before advancing by `step` (always below one period).
    double Advance(double step) {
        const double t = phase_;
        phase_ += step;
        if (phase_ >= 1) phase_ -= 1;
        return t;
    }
    /// Smooths the jump of a discontinuous wave over one sample each side of it.
    static double PolyBlep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1;
        }
        if (t > 1 - dt) {
            t = (t - 1) / dt;
            return t * t + t + t + 1;
        }
        return 0;
    }

    double phase_;
};

}  // namespace synth
