/*
 * Draws from seeded generators and checks the promises of their ranges: float ranges include both
 * ends, int ranges leave out the upper one, and no draw falls outside. Rng is tested on its own
 * instances, while the static Random is reseeded before each sequence because its state is shared
 * by the whole program. Fixed seeds make each statistical check come out the same on every run.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "support/ParamName.h"

using gf::Random;
using gf::Rng;

namespace {

TEST(Random, AFloatRangeReachesBothEnds) {
    Rng rng(7);
    bool sawMin = false, sawMax = false;
    // Each end comes up once in 2^24 draws on average.
    for (int i = 0; i < (1 << 27) && !(sawMin && sawMax); ++i) {
        // The loop gives up after 2^27 draws, eight times the average wait for either end, and
        // stops early once both have been seen.
        const float v = rng.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sawMin = sawMin || v == 0.0f;
        sawMax = sawMax || v == 1.0f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

struct FloatRange {
    float min, max;
};

class FloatRangeTest : public testing::TestWithParam<FloatRange> {};

TEST_P(FloatRangeTest, NeverLeavesTheRange) {
    const auto [min, max] = GetParam();
    Rng rng(11);
    // Each extreme starts at the opposite limit, so the first draw replaces both.
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 200000; ++i) {
        const float v = rng.Range(min, max);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, std::min(min, max));
    EXPECT_LE(hi, std::max(min, max));
    // And it spreads over the whole range.
    EXPECT_LT(lo, min + (max - min) * 0.01f + 1e-6f);
    // For -70 to 70 the highest draw must pass about 68.6. The small constant absorbs rounding.
    EXPECT_GT(hi, max - (max - min) * 0.01f - 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Ranges, FloatRangeTest,
                         testing::Values(FloatRange{-70, 70}, FloatRange{0.1f, 0.7f}, FloatRange{0.3f, 0.9f},
                                         FloatRange{-1.1f, -0.2f}, FloatRange{1500, 1900.3f}, FloatRange{0, 1}),
                         [](const testing::TestParamInfo<FloatRange>& info) {
                             return "From" + NumberName(info.param.min) + "To" + NumberName(info.param.max);
                         });

TEST(Random, TheTopDrawIsTheUpperEndExactly) {
    // This seed's first draw is the generator's largest; min + (max - min) * 1 rounds a hair
    // above 3.3f, which must not leak out of the range.
    Rng rng(4201671);
    // Compared exactly: the result is held to the upper end, neither a hair above nor below it.
    EXPECT_EQ(rng.Range(-1.0f, 3.3f), 3.3f);
}

TEST(Random, AFloatRangeWithTheEndsSwappedStaysBetweenThem) {
    Rng rng(3);
    for (int i = 0; i < 10000; ++i) {
        const float v = rng.Range(0.7f, 0.1f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
    }
}

TEST(Random, AnIntRangeExcludesItsUpperEndAndHitsEveryOtherValue) {
    Rng rng(5);
    std::array<int, 5> counts{};
    for (int i = 0; i < 50000; ++i) {
        const int v = rng.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        // Shifts the values -2 to 2 onto the indices 0 to 4.
        ++counts[size_t(v + 2)];
    }
    // 50000 draws over five values give 10000 each with a standard deviation of about 89, so 600
    // leaves ample room.
    for (int c : counts) EXPECT_NEAR(c, 10000, 600) << "each value about equally often";
}

TEST(Random, EqualEndsGiveThatValue) {
    Rng rng(9);
    for (int i = 0; i < 100; ++i) {
        // An int range normally leaves out its upper end, which would leave nothing here, so equal
        // ends are a case of their own.
        EXPECT_EQ(rng.Range(4, 4), 4);
        EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
    }
}

TEST(Random, TheWidestIntRangeWorks) {
    Rng rng(1);
    // The width of this range is 2^32 - 1, which does not fit an int.
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = rng.Range(lo, hi);
        ASSERT_LT(v, hi);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
    auto draws = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<float> out;
        // Float and int draws are mixed, so both kinds must follow the one seed.
        for (int i = 0; i < 20; ++i) out.push_back(Random::Range(0.0f, 100.0f) + float(Random::Range(0, 1000)));
        return out;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

TEST(Random, EffectDrawsDoNotShiftTheGamesDraws) {
    Random::Seed(8);
    const int first = Random::Range(0, 1 << 30);
    const int second = Random::Range(0, 1 << 30);
    Random::Seed(8);
    EXPECT_EQ(Random::Range(0, 1 << 30), first);
    // Effects draws from a generator of its own: a hundred draws between the first and second game
    // draw must leave the second unchanged.
    for (int i = 0; i < 100; ++i) (void)Random::Effects().Range(0.0f, 1.0f);
    EXPECT_EQ(Random::Range(0, 1 << 30), second);
}

}  // namespace
