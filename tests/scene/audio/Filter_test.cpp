#include "scene/audio/Filter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene/audio/Oscillator.h"

namespace {

// Level of a sine at `hz` after the filter, once it has settled, relative to its input.
struct Response {
    double low, band, high;
};

Response Through(float cutoff, float hz) {
    synth::Filter filter(cutoff);
    synth::Oscillator sine;
    double low = 0, band = 0, high = 0;
    const int settle = 4410, n = 44100;
    for (int i = 0; i < settle + n; ++i) {
        const synth::Filter::Output out = filter.Process(sine.Sine(hz));
        if (i < settle) continue;
        low = std::max(low, double(std::abs(out.low)));
        band = std::max(band, double(std::abs(out.band)));
        high = std::max(high, double(std::abs(out.high)));
    }
    return {low, band, high};
}

TEST(Filter, LowPassKeepsLowsAndCutsHighs) {
    EXPECT_NEAR(Through(1000, 100).low, 1.0, 0.02);
    EXPECT_LT(Through(1000, 10000).low, 0.02);  // about 40 dB down, two poles a decade above
}

TEST(Filter, HighPassDoesTheOpposite) {
    EXPECT_LT(Through(1000, 100).high, 0.02);
    EXPECT_NEAR(Through(1000, 10000).high, 1.0, 0.02);
}

TEST(Filter, CutoffIsWhereTheLowPassIsThreeDecibelsDown) {
    EXPECT_NEAR(Through(2000, 2000).low, std::sqrt(0.5), 0.03);
}

}  // namespace
