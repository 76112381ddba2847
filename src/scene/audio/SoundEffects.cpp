/*
 * Synthesizes sound clips by layering oscillators, filtered noise and decaying envelopes in a
 * float buffer. Each public function only hands Clip a name, a length in seconds and a lambda; the
 * lambda, run when samples are first needed, fills the buffer and passes it to Mixdown. Since
 * Mixdown rescales the result to the given peak, the gains inside a lambda set the balance between
 * its layers, not the final loudness. Oscillators, filters and random generators live inside the
 * lambda, so no sound's state reaches another.
 */
#include "scene/audio/SoundEffects.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/FloatMath.h"
#include "scene/art/Rng.h"
#include "scene/audio/Envelope.h"
#include "scene/audio/Filter.h"
#include "scene/audio/Mixdown.h"
#include "scene/audio/Oscillator.h"

namespace synth {

namespace {

constexpr float kDt = 1.0f / kSampleRate;

// Each call draws one number, so changing how many samples one layer takes also changes the noise
// of later layers that share the generator.
float Noise(art::Rng& rng) { return rng.Unit() * 2 - 1; }

// A noise burst through a low-pass whose cutoff falls from `fromHz` towards `toHz` with time constant
// `sweep`, under an envelope; added into `out` from sample `start`.
void NoiseBurst(std::vector<float>& out, size_t start, art::Rng& rng, float fromHz, float toHz, float sweep,
                const Envelope& envelope, float gain) {
    Filter filter(fromHz, 0.2f);
    // Runs to the end of the buffer and relies on the envelope to silence the tail; a start at or
    // past the end adds nothing.
    for (size_t i = start; i < out.size(); ++i) {
        const float t = float(i - start) * kDt;
        // Updated every 16 samples, about 0.36 ms, to spare an exponential per sample. From 4000
        // to 150 Hz with a sweep of 0.12 s, the cutoff after 0.12 s is 150 + 3850 * 0.37, about
        // 1570 Hz.
        if ((i - start) % 16 == 0) filter.SetCutoff(toHz + (fromHz - toHz) * gf::Exp(-t / sweep));
        out[i] += filter.Process(Noise(rng)).low * envelope.At(t) * gain;
    }
}

// A sine whose pitch falls from `fromHz` to `toHz` with time constant `sweep`: the body of a thump.
void Thump(std::vector<float>& out, size_t start, float fromHz, float toHz, float sweep, float decay, float gain) {
    Oscillator osc;
    for (size_t i = start; i < out.size(); ++i) {
        const float t = float(i - start) * kDt;
        // The oscillator accumulates phase, so a changing pitch bends the wave without a jump;
        // computing the sine from hz * t would not give this sweep.
        const float hz = toHz + (fromHz - toHz) * gf::Exp(-t / sweep);
        // The 2 ms ramp starts at zero, which keeps a thump that enters in the middle of a clip
        // from clicking; Mixdown fades only the clip's ends.
        out[i] += osc.Sine(hz) * gf::Exp(-t / decay) * std::min(1.0f, t / 0.002f) * gain;
    }
}

// Struck metal: partials at inharmonic ratios, each with its own decay.
void Clang(std::vector<float>& out, const std::vector<std::array<float, 3>>& partials) {
    // Each entry is frequency in Hz, decay time in seconds and gain. A fresh oscillator per
    // partial starts them all at phase zero.
    for (const auto& [hz, decay, gain] : partials) {
        Oscillator osc;
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = float(i) * kDt;
            out[i] += osc.Sine(hz) * gf::Exp(-t / decay) * std::min(1.0f, t / 0.001f) * gain;
        }
    }
}

}  // namespace

gf::AudioClip GunShot() {
    return Clip("gunShot", 0.12f, [](size_t length) {
        std::vector<float> s(length);
        art::Rng rng(0x6E7);
        Oscillator tone;
        Filter bright(5000);
        Filter hiss(2500, 0.4f);
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) * kDt;
            // Starts at 2020 Hz and falls towards 220; after 25 ms it is near 880.
            const float hz = 220 + 1800 * gf::Exp(-t / 0.025f);
            // Ramps the tone over about 22 samples. The noise has no ramp here, so its onset is
            // softened only by Mixdown's fade-in.
            const float attack = std::min(1.0f, t / 0.0005f);
            s[i] = bright.Process(tone.Square(hz, 0.35f)).low * gf::Exp(-t / 0.03f) * attack * 0.5f +
                   hiss.Process(Noise(rng)).band * gf::Exp(-t / 0.012f) * 0.9f;
        }
        // Has to follow the loop above, which assigns its samples and would wipe out a thump added
        // earlier.
        Thump(s, 0, 160, 70, 0.03f, 0.04f, 0.6f);
        return Mixdown(s, 0.45f);
    });
}

gf::AudioClip AsteroidExplosion(int variant) {
    // The variant is captured by value because the lambda can run after this function has
    // returned.
    return Clip("asteroidExplosion" + std::to_string(variant), 0.6f, [variant](size_t length) {
        // A variant outside 0..2 takes the nearest pitch, but the clip's name and the seed still
        // use the number as given: 5 gets pitch 1.18 with a grain of its own.
        const float pitch = std::array<float, 3>{1.0f, 0.85f, 1.18f}[size_t(std::clamp(variant, 0, 2))];
        std::vector<float> s(length);
        art::Rng rng(0xA57E + uint64_t(variant) * 31);
        NoiseBurst(s, 0, rng, 4000 * pitch, 150 * pitch, 0.12f, {0.002f, 0.18f, 0, 0}, 1.0f);
        Thump(s, 0, 80 * pitch, 35 * pitch, 0.08f, 0.12f, 0.8f);
        // Crackle: a few dull grains of debris in the tail.
        Filter grain(2200);
        // The grains get their own buffer so that the low-pass dulls them alone and not the burst
        // and thump already in the mix.
        std::vector<float> crackle(s.size());
        for (int k = 0; k < 14; ++k) {
            // Grains last 8 ms, so even one placed at 0.45 s ends well inside the 0.6 s clip.
            // Overlapping grains add up.
            const size_t at = size_t(rng.Int(Samples(0.03f), Samples(0.45f)));
            const float level = rng.Range(0.15f, 0.35f);
            for (size_t i = at; i < s.size() && i < at + size_t(Samples(0.008f)); ++i)
                crackle[i] += Noise(rng) * level * gf::Exp(-float(i - at) * kDt / 0.002f);
        }
        for (size_t i = 0; i < s.size(); ++i) s[i] += grain.Process(crackle[i]).low;
        return Mixdown(s, 0.6f);
    });
}

gf::AudioClip ShipHit() {
    return Clip("shipHit", 0.35f, [](size_t length) {
        std::vector<float> s(length);
        art::Rng rng(0x517);
        // The higher a partial, the shorter its decay, so the clang loses its brightness first and
        // ends on the 310 Hz tone.
        Clang(s, {{310, 0.12f, 0.5f}, {787, 0.08f, 0.35f}, {1373, 0.06f, 0.25f}, {2113, 0.04f, 0.2f}});
        Filter crunch(1500);
        Oscillator zap;
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) * kDt;
            s[i] += crunch.Process(Noise(rng)).high * gf::Exp(-t / 0.02f) * 0.6f;
            s[i] += zap.Square(200 + 700 * gf::Exp(-t / 0.04f)) * gf::Exp(-t / 0.05f) * 0.15f;
        }
        return Mixdown(s, 0.55f);
    });
}

gf::AudioClip ShipExplosion() {
    return Clip("shipExplosion", 1.2f, [](size_t length) {
        std::vector<float> s(length);
        art::Rng rng(0x5E1F);
        NoiseBurst(s, 0, rng, 2500, 120, 0.35f, {0.003f, 0.45f, 0, 0}, 1.0f);
        Thump(s, 0, 55, 28, 0.3f, 0.5f, 0.9f);
        // After-blasts as the wreck breaks apart.
        NoiseBurst(s, size_t(Samples(0.18f)), rng, 1800, 200, 0.1f, {0.002f, 0.1f, 0, 0}, 0.6f);
        // Starts on the same sample as the thump below so that the two are heard as one blast. The
        // shared generator has moved on, so its noise differs from the earlier bursts.
        NoiseBurst(s, size_t(Samples(0.42f)), rng, 1500, 150, 0.12f, {0.002f, 0.12f, 0, 0}, 0.45f);
        Thump(s, size_t(Samples(0.42f)), 70, 35, 0.1f, 0.2f, 0.4f);
        return Mixdown(s, 0.7f);
    });
}

gf::AudioClip EnemyShot() {
    return Clip("enemyShot", 0.15f, [](size_t length) {
        std::vector<float> s(length);
        art::Rng rng(0xE5);
        Oscillator saw, vibrato;
        Filter tone(2400, 0.5f);
        const Envelope env{0.002f, 0.05f, 0, 0};
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) * kDt;
            // The vibrato swings the falling pitch by 6% either way, 40 times a second. It must
            // advance once per sample to keep that rate.
            const float hz = (180 + 340 * gf::Exp(-t / 0.06f)) * (1 + 0.06f * vibrato.Sine(40));
            // The noise is added after the filter, so it keeps its high frequencies while the saw
            // is dulled.
            s[i] = (tone.Process(saw.Saw(hz)).low + Noise(rng) * 0.08f) * env.At(t);
        }
        return Mixdown(s, 0.4f);
    });
}

gf::AudioClip EnemyHit() {
    return Clip("enemyHit", 0.2f, [](size_t length) {
        std::vector<float> s(length);
        art::Rng rng(0xE41);
        // Decays are at most 0.06 s, half of the longest in ShipHit, which makes this the shorter
        // knock.
        Clang(s, {{520, 0.06f, 0.5f}, {1290, 0.04f, 0.35f}, {2240, 0.03f, 0.25f}});
        Filter tick(3000, 0.3f);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] += tick.Process(Noise(rng)).band * gf::Exp(-float(i) * kDt / 0.015f) * 0.8f;
        return Mixdown(s, 0.45f);
    });
}

gf::AudioClip EnemyExplosion() {
    return Clip("enemyExplosion", 0.9f, [](size_t length) {
        std::vector<float> s(length);
        art::Rng rng(0xE3E);
        NoiseBurst(s, 0, rng, 5000, 200, 0.2f, {0.002f, 0.25f, 0, 0}, 1.0f);
        Thump(s, 0, 90, 40, 0.1f, 0.2f, 0.6f);
        Oscillator saw;
        Filter tone(1800);
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) * kDt;
            // Falls from 600 Hz towards 60, passing about 260 Hz at 0.12 s, under the burst and
            // thump already in the buffer.
            const float hz = 60 + 540 * gf::Exp(-t / 0.12f);
            s[i] += tone.Process(saw.Saw(hz)).low * gf::Exp(-t / 0.18f) * 0.35f;
        }
        return Mixdown(s, 0.6f);
    });
}

gf::AudioClip PickupChime() {
    return Clip("pickupChime", 0.45f, [](size_t length) {
        std::vector<float> s(length);
        const std::array<float, 4> notes = {1046.5f, 1318.5f, 1568.0f, 2093.0f};  // C6 E6 G6 C7
        const Envelope env{0.003f, 0.12f, 0, 0};
        for (size_t n = 0; n < notes.size(); ++n) {
            Oscillator sine, triangle;
            // Notes enter 50 ms apart, at 0, 0.05, 0.1 and 0.15 s, and each rings on under the
            // next ones.
            const size_t start = size_t(Samples(0.05f * float(n)));
            for (size_t i = start; i < s.size(); ++i) {
                const float t = float(i - start) * kDt;
                s[i] += (sine.Sine(notes[n]) + triangle.Triangle(notes[n]) * 0.3f) * env.At(t);
            }
        }
        return Mixdown(s, 0.45f);
    });
}

gf::AudioClip EmeraldChime() {
    return Clip("emeraldChime", 0.4f, [](size_t length) {
        std::vector<float> s(length);
        // FM bells: a modulator at 1.41 times the carrier gives the glassy, inharmonic ring.
        const std::array<std::array<float, 2>, 2> notes = {{{1760.0f, 0.0f}, {2637.0f, 0.07f}}};  // A6, E7
        for (const auto& [hz, at] : notes) {
            const size_t start = size_t(Samples(at));
            float carrier = 0, modulator = 0;
            for (size_t i = start; i < s.size(); ++i) {
                const float t = float(i - start) * kDt;
                // The falling modulation depth thins out the overtones, so each bell starts bright
                // and ends close to a pure sine.
                const float index = 1.6f * gf::Exp(-t / 0.1f);
                // Both phases grow unwrapped, staying below 8000 radians in this short clip; a
                // much longer one would lose float precision.
                modulator += float(kTwoPi) * hz * 1.41f * kDt;
                carrier += float(kTwoPi) * hz * kDt;
                s[i] += gf::Sin(carrier + index * gf::Sin(modulator)) * gf::Exp(-t / 0.15f) * std::min(1.0f, t / 0.002f);
            }
        }
        return Mixdown(s, 0.4f);
    });
}

gf::AudioClip LaserHum() {
    // Every part has a whole number of periods in one second, so the second repeats seamlessly. Two
    // seconds are rendered and the second kept, by when the filter has settled into the cycle.
    return Clip("laserHum", 1.0f, [](size_t second) {
        std::vector<float> s(second * 2);
        Oscillator low, beat, buzz, wobble;
        Filter tone(1400, 0.6f);
        for (size_t i = 0; i < s.size(); ++i) {
            // The saws at 110 and 111 Hz beat once a second, exactly one swell per loop. A new
            // frequency here or in the wobble must be a whole number of Hz.
            const float raw = low.Saw(110) * 0.5f + beat.Saw(111) * 0.35f + buzz.Square(220) * 0.15f;
            s[i] = tone.Process(raw).low * (1 + 0.25f * wobble.Sine(6));
        }
        // Dropped before Mixdown so that the peak is measured on the kept second alone, not on the
        // filter's settling.
        s.erase(s.begin(), s.begin() + std::ptrdiff_t(second));
        return Mixdown(s, 0.35f, true);
    });
}

gf::AudioClip ButtonClick() {
    return Clip("buttonClick", 0.05f, [](size_t length) {
        std::vector<float> s(length);
        art::Rng rng(0xC11C);
        Oscillator a, b;
        Filter tick(6000);
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) * kDt;
            // The tone fades with a 6 ms time constant and the noise with 2 ms, so the noise marks
            // only the onset and both are practically silent by 50 ms.
            s[i] = (a.Sine(1500) + b.Sine(3000) * 0.4f) * gf::Exp(-t / 0.006f) * std::min(1.0f, t / 0.0005f) +
                   tick.Process(Noise(rng)).high * gf::Exp(-t / 0.002f) * 0.5f;
        }
        return Mixdown(s, 0.35f);
    });
}

}  // namespace synth
