/*
 * Checks the envelope's level at chosen times against values worked out by hand, and its table
 * against At().
 */
#include "scene/audio/Envelope.h"

#include <gtest/gtest.h>

namespace {

TEST(Envelope, RisesDecaysToSustainAndFadesOnRelease) {
    const synth::Envelope env{0.01f, 0.05f, 0.5f, 0.1f};
    EXPECT_EQ(env.At(0, 1), 0.0f);
    EXPECT_NEAR(env.At(0.005f, 1), 0.5f, 1e-4f);
    EXPECT_NEAR(env.At(0.01f, 1), 1.0f, 1e-4f);
    EXPECT_NEAR(env.At(0.9f, 1), 0.5f, 0.01f);  // held: settles on the sustain level
    // 0.5 * e^-3 is 0.0249, just under the limit of 0.025.
    EXPECT_LT(env.At(1.3f, 1), 0.5f * 0.05f);   // three release constants after letting go
    EXPECT_EQ(env.At(-0.1f, 1), 0.0f);
}

TEST(Envelope, StruckNoteFadesByItsDecay) {
    const synth::Envelope env{0.002f, 0.1f, 0, 0};
    EXPECT_NEAR(env.At(0.002f), 1.0f, 1e-4f);
    // One decay constant of 0.1 s after the peak leaves e^-1 = 0.3679.
    EXPECT_NEAR(env.At(0.102f), 0.3679f, 1e-3f);
    EXPECT_LT(env.At(0.6f), 0.003f);
}

TEST(Envelope, TableHoldsTheSameLevels) {
    const synth::Envelope env{0.003f, 0.18f, 0.2f, 0.05f};
    const std::vector<float> table = env.Table(0.3f, 22050);
    ASSERT_EQ(table.size(), 22050u);
    // Every 997th entry is enough, and the last ones lie beyond the release at 0.3 s.
    for (size_t i = 0; i < table.size(); i += 997) EXPECT_FLOAT_EQ(table[i], env.At(float(i) / 44100.0f, 0.3f));
}

}  // namespace
