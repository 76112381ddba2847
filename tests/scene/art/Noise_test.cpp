/*
 * Samples the noise on grids finer than its lattice to check that it repeats, stays within 0 to 1
 * and has no jumps.
 */
#include "scene/art/Noise.h"

#include <gtest/gtest.h>

namespace {

// The star field and nebula tile because the noise repeats after whole periods.
TEST(Noise, RepeatsAfterItsPeriodInBothDirections) {
    // The periods are 6 in x and 4 in y; starting below zero covers negative coordinates too.
    const art::Noise noise(7, 6, 4);
    for (float y = -3.0f; y < 5; y += 0.37f)
        for (float x = -2.0f; x < 7; x += 0.41f) {
            EXPECT_NEAR(noise.Fractal(x + 6, y, 4), noise.Fractal(x, y, 4), 1e-5f);
            EXPECT_NEAR(noise.Fractal(x, y - 4, 4), noise.Fractal(x, y, 4), 1e-5f);
        }
}

TEST(Noise, StaysInRangeAndVaries) {
    const art::Noise noise(11, 16, 16);
    float low = 1, high = 0;
    for (float y = 0; y < 16; y += 0.23f)
        for (float x = 0; x < 16; x += 0.19f) {
            const float v = noise.Fractal(x, y, 3);
            low = std::min(low, v);
            high = std::max(high, v);
        }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_GT(high - low, 0.4f);
}

TEST(Noise, IsSmoothBetweenLatticePoints) {
    const art::Noise noise(3, 8, 8);
    // A change under 0.03 per 0.01 step keeps the slope below about 3 per lattice unit.
    for (float x = 0; x < 8; x += 0.01f) EXPECT_LT(std::abs(noise.At(x + 0.01f, 2.5f) - noise.At(x, 2.5f)), 0.03f);
}

}  // namespace
