#include "scene/audio/MusicLoop.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/core/FloatMath.h"
#include "scene/art/Rng.h"
#include "scene/audio/Envelope.h"
#include "scene/audio/Filter.h"
#include "scene/audio/Mixdown.h"
#include "scene/audio/Oscillator.h"

namespace synth {

namespace {

constexpr float kBeat = 60.0f / 96.0f;
constexpr int kBars = 8;
constexpr float kBar = kBeat * 4;
constexpr float kDt = 1.0f / kSampleRate;

size_t At(float seconds) { return size_t(std::lround(seconds * kSampleRate)); }

float Hz(int midi) { return 440.0f * gf::Pow(2.0f, float(midi - 69) / 12.0f); }

// Chords as four tones from low to high (MIDI), with the bass root.
struct Chord {
    std::array<int, 4> tones;
    int root;
};

// Am | Fmaj7 | C | G | Am | Fmaj7 | Dm7 | Esus4
constexpr std::array<Chord, kBars> kChords = {{
    {{69, 72, 76, 79}, 45},
    {{65, 69, 72, 76}, 41},
    {{67, 72, 76, 79}, 48},
    {{67, 71, 74, 79}, 43},
    {{69, 72, 76, 81}, 45},
    {{65, 69, 72, 77}, 41},
    {{65, 69, 72, 74}, 38},
    {{64, 69, 71, 76}, 40},
}};

// The loop as a ring: whatever rings past the end comes round at the start, as it would when the
// track repeats.
class Ring {
public:
    explicit Ring(size_t length) : samples_(length) {}
    /// `at` may run up to one length past the end.
    void Add(size_t at, float value) { samples_[at < samples_.size() ? at : at - samples_.size()] += value; }
    size_t Length() const { return samples_.size(); }
    std::vector<float>& Samples() { return samples_; }

private:
    std::vector<float> samples_;
};

// Each voice plays notes of a few fixed lengths, so its envelope levels are worked out once.
struct Voices {
    std::vector<float> pluck = Envelope{0.003f, 0.18f, 0, 0.05f}.Table(0.3f, At(0.45f));
    std::vector<float> bassLong = BassEnvelope().Table(kBeat * 1.8f, At(kBeat * 1.8f + 0.4f));
    std::vector<float> bassMid = BassEnvelope().Table(kBeat * 1.4f, At(kBeat * 1.4f + 0.4f));
    std::vector<float> bassShort = BassEnvelope().Table(kBeat * 0.4f, At(kBeat * 0.4f + 0.4f));
    std::vector<float> pad = Envelope{0.5f, 1.0f, 1.0f, 0.7f}.Table(kBar - 0.5f, At(kBar + 1.5f));

    static Envelope BassEnvelope() { return {0.006f, 0.3f, 0.6f, 0.08f}; }
};

void Pluck(Ring& ring, const std::vector<float>& envelope, float start, float hz, float gain) {
    Oscillator square, saw;
    Filter filter(3000, 0.3f);
    const size_t begin = At(start);
    for (size_t i = 0; i < envelope.size(); ++i) {
        if (i % 32 == 0) filter.SetCutoff(600 + 2600 * gf::Exp(-float(i) * kDt / 0.08f));
        const float raw = square.Square(hz, 0.25f) * 0.6f + saw.Saw(hz * 1.003f) * 0.4f;
        ring.Add(begin + i, filter.Process(raw).low * envelope[i] * gain);
    }
}

void Bass(Ring& ring, const std::vector<float>& envelope, float start, float hz, float gain) {
    Oscillator sine, saw;
    Filter filter(420, 0.2f);
    const size_t begin = At(start);
    for (size_t i = 0; i < envelope.size(); ++i) {
        const float raw = sine.Sine(hz) + filter.Process(saw.Saw(hz)).low * 0.5f;
        ring.Add(begin + i, raw * envelope[i] * gain);
    }
}

// The pad's chord: three slightly detuned pairs of triangles.
void Pad(Ring& ring, const std::vector<float>& envelope, float start, const std::array<float, 3>& hz, float gain) {
    std::array<Oscillator, 6> osc;
    const size_t begin = At(start);
    for (size_t i = 0; i < envelope.size(); ++i) {
        float sum = 0;
        for (size_t k = 0; k < 3; ++k) sum += osc[2 * k].Triangle(hz[k]) + osc[2 * k + 1].Triangle(hz[k] * 1.004f);
        ring.Add(begin + i, sum * envelope[i] * gain);
    }
}

void Shaker(Ring& ring, float start, art::Rng& rng, float gain) {
    Filter filter(7000);
    const size_t begin = At(start), length = At(0.08f);
    for (size_t i = 0; i < length; ++i) {
        const float t = float(i) * kDt;
        ring.Add(begin + i, filter.Process(rng.Unit() * 2 - 1).high * gf::Exp(-t / 0.018f) * gain);
    }
}

// A dotted-eighth echo, run round the ring twice so the echoes of the end reach the start.
void Echo(std::vector<float>& samples) {
    const size_t n = samples.size(), delay = At(kBeat * 0.75f);
    const std::vector<float> dry = samples;
    std::vector<float> line(n, 0.0f);
    const auto behind = [&](size_t i) { return i >= delay ? i - delay : i + n - delay; };
    for (int lap = 0; lap < 2; ++lap)
        for (size_t i = 0; i < n; ++i) line[i] = dry[i] * 0.3f + line[behind(i)] * 0.38f;
    for (size_t i = 0; i < n; ++i) samples[i] = dry[i] + line[behind(i)];
}

}  // namespace

gf::AudioClip MusicLoop() {
    return Clip("music", kBar * kBars, [](size_t length) {
        const Voices voices;
        Ring arp(length);
        Ring rest(arp.Length());
        art::Rng rng(0x3051C);
        // The arpeggio climbs and falls through the chord in sixteenths; the second half of the loop
        // reaches higher for a lift before the turn.
        constexpr std::array<int, 16> kPattern = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 4, 2};
        for (int bar = 0; bar < kBars; ++bar) {
            const Chord& chord = kChords[size_t(bar)];
            const float barStart = float(bar) * kBar;
            for (size_t step = 0; step < kPattern.size(); ++step) {
                const int index = kPattern[step] + (bar >= 4 && step >= 8 ? 1 : 0);
                const int note = chord.tones[size_t(index % 4)] + 12 * (index / 4);
                const float accent = step % 4 == 0 ? 1.0f : 0.75f;
                Pluck(arp, voices.pluck, barStart + float(step) * kBeat * 0.25f, Hz(note), 0.2f * accent);
            }
            Bass(rest, voices.bassLong, barStart, Hz(chord.root), 0.32f);
            Bass(rest, voices.bassMid, barStart + kBeat * 2, Hz(chord.root), 0.28f);
            Bass(rest, voices.bassShort, barStart + kBeat * 3.5f, Hz(chord.root + 12), 0.2f);
            Pad(rest, voices.pad, barStart, {Hz(chord.tones[0] - 12), Hz(chord.tones[1] - 12), Hz(chord.tones[2] - 12)}, 0.035f);
            for (int eighth = 1; eighth < 8; eighth += 2) Shaker(rest, barStart + float(eighth) * kBeat * 0.5f, rng, 0.05f);
        }
        Echo(arp.Samples());
        std::vector<float>& mix = arp.Samples();
        for (size_t i = 0; i < mix.size(); ++i) mix[i] += rest.Samples()[i];
        return Mixdown(mix, 0.4f, true);
    });
}

}  // namespace synth
