#include "scene/audio/Oscillator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct WaveCase {
    std::string name;
    std::function<float(synth::Oscillator&, float)> wave;
};

class Wave : public testing::TestWithParam<WaveCase> {};

// One second at a whole number of hertz holds exactly that many periods: counted by upward zero
// crossings, and the wave stays in range.
TEST_P(Wave, PlaysItsPitchWithinRange) {
    synth::Oscillator osc(0.6);  // every wave's upward crossing then falls 440 times inside the second
    int crossings = 0;
    float previous = GetParam().wave(osc, 440);
    for (int i = 1; i < 44100; ++i) {
        const float v = GetParam().wave(osc, 440);
        EXPECT_LE(std::abs(v), 1.1f);
        if (previous < 0 && v >= 0) ++crossings;
        previous = v;
    }
    EXPECT_EQ(crossings, 440);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, Wave,
    testing::Values(WaveCase{"sine", [](synth::Oscillator& o, float hz) { return o.Sine(hz); }},
                    WaveCase{"saw", [](synth::Oscillator& o, float hz) { return o.Saw(hz); }},
                    WaveCase{"square", [](synth::Oscillator& o, float hz) { return o.Square(hz); }},
                    WaveCase{"narrow_pulse", [](synth::Oscillator& o, float hz) { return o.Square(hz, 0.2f); }},
                    WaveCase{"triangle", [](synth::Oscillator& o, float hz) { return o.Triangle(hz); }}),
    [](const testing::TestParamInfo<WaveCase>& info) { return info.param.name; });

TEST(Oscillator, AWholeNumberOfPeriodsEndsWhereItBegan) {
    synth::Oscillator osc;
    const float first = osc.Saw(111);
    for (int i = 1; i < 44100; ++i) osc.Saw(111);
    EXPECT_NEAR(osc.Saw(111), first, 1e-4f);
}

}  // namespace
