/*
 * Pins the arithmetic behind points, per-tick income, experience, level-ups, emeralds, records,
 * chance draws and upgrade prices. The functions take their whole input as arguments and return
 * the new value, so no game scene is needed and a row can probe a level directly. Each
 * parameterized suite pairs a case struct with one test body, and a lambda names the test after
 * the row's inputs. Expected numbers are literals, picked where truncation, rounding, a level
 * limit or overflow decides the answer.
 */
#include "game/ScoringRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "support/ParamName.h"

namespace {

// Here and in the other running-total tables, expected is the gain alone. The test body adds it to
// a non-zero starting total, so a result that lost the old total would fail.
struct PointsCase {
    std::int32_t points, level, expected;
};

class AddPointsTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(AddPointsTest, AddsThePointsWithTheLevelBonus) {
    const auto& c = GetParam();
    EXPECT_EQ(ScoringRules::AddPoints(1000, c.points, c.level), 1000 + c.expected);
}

// Levels 99 and 100 stand side by side because the doubling starts exactly at 100: 10 points stay
// 10 at level 99 and become 20 at level 100. Negative points are subtracted, not clamped to zero.
INSTANTIATE_TEST_SUITE_P(ScoringRules, AddPointsTest,
                         ::testing::Values(PointsCase{10, 1, 10}, PointsCase{10, 99, 10}, PointsCase{10, 100, 20},
                                           PointsCase{0, 100, 0}, PointsCase{-5, 1, -5}),
                         [](const ::testing::TestParamInfo<PointsCase>& info) {
                             const PointsCase& c = info.param;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so values that can be negative or fractional go
                             // through NumberName instead of std::to_string. Names must also be
                             // unique within a suite, so a new row needs inputs that differ from
                             // the others.
                             return "Points" + NumberName(c.points) + "AtLevel" + std::to_string(c.level);
                         });

struct TickCase {
    std::int32_t pointsAtSec, level;
    float difficultMolt;
    std::int32_t expected;
};

class SteadyTickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(SteadyTickTest, YieldsTheTruncatedPointsOfOneTick) {
    const auto& c = GetParam();
    EXPECT_EQ(ScoringRules::SteadyTick(500, c.pointsAtSec, c.level, c.difficultMolt), 500 + c.expected);
}

// The rows fit a whole-number tenth of the rate, times 1 + difficulty, doubled at level 100, then
// truncated. So 25 gives 2 × 1.5 = 3, and 100 at level 100 and full difficulty gives 10 × 2 × 2 =
// 40. A rate of 9 gives 0 even there, because the tenth is cut to 0 before anything multiplies it.
INSTANTIATE_TEST_SUITE_P(
    ScoringRules, SteadyTickTest,
    ::testing::Values(TickCase{25, 1, 0.5f, 3}, TickCase{100, 100, 1.0f, 40}, TickCase{9, 1, 0.0f, 0},
                      TickCase{9, 99, 1.0f, 0}, TickCase{9, 100, 1.0f, 0}, TickCase{25, 1, 0.0f, 2},
                      TickCase{30, 1, 0.1f, 3},  // 3.3 truncated per tick
                      // 1.7f × 10 rounds to 17 in single precision; in double it would be 16.99999988.
                      TickCase{100, 1, 0.7f, 17},
                      TickCase{60, 1, 500.0f / 600.0f, 11}),
                         [](const ::testing::TestParamInfo<TickCase>& info) {
                             const TickCase& c = info.param;
                             return "Rate" + std::to_string(c.pointsAtSec) + "Level" + std::to_string(c.level) + "Difficulty" + NumberName(c.difficultMolt);
                         });

struct ExperienceCase {
    double experienceMolti;
    std::int32_t level, gamePoints, expected;
};

class AddExperienceTest : public ::testing::TestWithParam<ExperienceCase> {};

TEST_P(AddExperienceTest, ConvertsTheRunsPointsInDouble) {
    const auto& c = GetParam();
    EXPECT_EQ(ScoringRules::AddExperience(7, c.experienceMolti, c.level, c.gamePoints), 7 + c.expected);
}

// The product is cut, not rounded: 0.25 × 10 × 12345 is 30862.5 and credits 30862. The order of
// the multiplications matters too, as the 0.3 row shows.
INSTANTIATE_TEST_SUITE_P(ScoringRules, AddExperienceTest,
                         ::testing::Values(ExperienceCase{0.25, 10, 12345, 30862}, ExperienceCase{0.25, 10, 0, 0},
                                           // (0.3 × 3) × 30 is 26.999999999999996; 0.3 × (3 × 30) would be 27.
                                           ExperienceCase{0.3, 3, 30, 26}, ExperienceCase{1.0, 100, 1000, 100000}),
                         [](const ::testing::TestParamInfo<ExperienceCase>& info) {
                             const ExperienceCase& c = info.param;
                             return "Molti" + NumberName(c.experienceMolti) + "Level" + std::to_string(c.level) + "Points" + std::to_string(c.gamePoints);
                         });

// The expected level, remaining experience, price of the next level and number of levels gained,
// in that order, as the braces in the table fill them.
struct LevelCase {
    std::int32_t level, experience;
    ScoringRules::LevelUp expected;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// LevelCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.level << ", experience " << c.experience; }

class CheckForLevelUPTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(CheckForLevelUPTest, AppliesEveryAffordableLevelUp) {
    const auto& c = GetParam();
    const auto result = ScoringRules::CheckForLevelUP(c.level, c.experience);
    EXPECT_EQ(result.level, c.expected.level);
    EXPECT_EQ(result.experience, c.expected.experience);
    EXPECT_EQ(result.experienceForLevelUp, c.expected.experienceForLevelUp);
    EXPECT_EQ(result.levelsGained, c.expected.levelsGained);
}

// Each level costs 1024 × level², paid from the experience until the next one is too dear. From
// level 1, 5125 pays 1024 and 4096 and leaves 5 at level 3. Level 100 is the cap: from 99,
// 30000000 pays 10036224 and keeps 19963776, although that would cover another 10240000. The last
// two rows climb the whole ladder: levels 1 to 99 cost 1024 × 328350 = 336230400 together, and one
// point less stops at level 99, one short of its price.
INSTANTIATE_TEST_SUITE_P(ScoringRules, CheckForLevelUPTest,
                         ::testing::Values(LevelCase{1, 5125, {3, 5, 9216, 2}},            // surplus carries over
                                           LevelCase{1, 1024, {2, 0, 4096, 1}},            // exactly enough
                                           LevelCase{1, 1023, {1, 1023, 1024, 0}},         // one short
                                           LevelCase{1, 1, {1, 1, 1024, 0}},               // nothing to do
                                           LevelCase{2, 4096, {3, 0, 9216, 1}},            // 1024 × 2²
                                           LevelCase{99, 30000000, {100, 19963776, 10240000, 1}},
                                           LevelCase{100, 50000000, {100, 50000000, 10240000, 0}},
                                           LevelCase{1, 336230400, {100, 0, 10240000, 99}},
                                           LevelCase{1, 336230399, {99, 10036223, 10036224, 98}}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             const LevelCase& c = info.param;
                             return "Level" + std::to_string(c.level) + "Experience" + std::to_string(c.experience);
                         });

TEST(ScoringRules, ExperienceForLevelUpIsTheSquareRule) {
    EXPECT_EQ(ScoringRules::ExperienceForLevelUp(1), 1024);
    EXPECT_EQ(ScoringRules::ExperienceForLevelUp(99), 10036224);
    EXPECT_EQ(ScoringRules::ExperienceForLevelUp(100), 10240000);
}

struct EmeraldCase {
    std::int32_t level, quantity, expected;
};

class AddEmeralsTest : public ::testing::TestWithParam<EmeraldCase> {};

TEST_P(AddEmeralsTest, CreditsTheLevelScaledYieldInFloat) {
    const auto& c = GetParam();
    EXPECT_EQ(ScoringRules::AddEmerals(100, c.quantity, c.level), 100 + c.expected);
}

// The rows fit quantity × (0.5 + level / 30), truncated. Level 14 with 3 gives 2.9, so 2; level
// 100 with 10 gives 38.33, so 38. At level 15 the factor is exactly 1, and a single emerald at
// level 1 is worth about 0.53 and credits nothing.
INSTANTIATE_TEST_SUITE_P(ScoringRules, AddEmeralsTest,
                         ::testing::Values(EmeraldCase{1, 10, 5}, EmeraldCase{14, 3, 2}, EmeraldCase{1, 1, 0},
                                           EmeraldCase{15, 10, 10}, EmeraldCase{100, 10, 38},
                                           EmeraldCase{1, 30000, 16000},
                                           // 63 in single precision; in double the yield is 62.999999999999993.
                                           EmeraldCase{6, 90, 63}),
                         [](const ::testing::TestParamInfo<EmeraldCase>& info) {
                             const EmeraldCase& c = info.param;
                             return "Level" + std::to_string(c.level) + "Quantity" + std::to_string(c.quantity);
                         });

// An inclusive range of levels that share one reward.
struct RewardCase {
    std::int32_t firstLevel, lastLevel, expected;
};

class EmeraldsForAdTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(EmeraldsForAdTest, RisesEveryFourthLevelFromLevelEight) {
    const auto& c = GetParam();
    for (std::int32_t level = c.firstLevel; level <= c.lastLevel; ++level)
        EXPECT_EQ(ScoringRules::EmeraldsForAd(level), c.expected) << "level " << level;
}

// The rows fit 15000 × (level / 4) in whole numbers, with 15000 as the floor below level 8: level
// 11 gives 2 × 15000 and level 100 gives 25 × 15000 = 375000. Both ends of a range are tested, so
// a step that came one level early or late would show.
INSTANTIATE_TEST_SUITE_P(ScoringRules, EmeraldsForAdTest,
                         ::testing::Values(RewardCase{1, 7, 15000}, RewardCase{8, 11, 30000}, RewardCase{12, 15, 45000},
                                           RewardCase{20, 23, 75000}, RewardCase{100, 100, 375000}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) {
                             const RewardCase& c = info.param;
                             return "Levels" + std::to_string(c.firstLevel) + "To" + std::to_string(c.lastLevel);
                         });

// The two records are judged apart: a run may raise one and leave the other, even when its other
// figure is far worse.
TEST(ScoringRules, RecordsAreReplacedOnlyWhenStrictlyBeaten) {
    const ScoringRules::Records old{500, 120.0f};

    const auto equal = ScoringRules::UpdateRecords(old, 500, 120.0f);
    EXPECT_EQ(equal.pointRecord, 500);
    EXPECT_EQ(equal.timeRecord, 120.0f);

    const auto lower = ScoringRules::UpdateRecords(old, 499, 119.0f);
    EXPECT_EQ(lower.pointRecord, 500);
    EXPECT_EQ(lower.timeRecord, 120.0f);

    const auto points = ScoringRules::UpdateRecords(old, 501, 60.0f);
    EXPECT_EQ(points.pointRecord, 501);
    EXPECT_EQ(points.timeRecord, 120.0f);

    const auto time = ScoringRules::UpdateRecords(old, 10, 121.0f);
    EXPECT_EQ(time.pointRecord, 500);
    EXPECT_EQ(time.timeRecord, 121.0f);
}

struct ChanceCase {
    std::int32_t min, max, trueDraws;
};

class GetResponseInPercTest : public ::testing::TestWithParam<ChanceCase> {};

// Walks the whole range of possible draws instead of sampling it, so the hit count is exact. The
// end of the range is exclusive.
TEST_P(GetResponseInPercTest, IsTrueForTheDrawsBetweenMinAndMax) {
    const auto& c = GetParam();
    int hits = 0;
    for (std::int32_t r = ScoringRules::ResponseDrawMin; r < ScoringRules::ResponseDrawEnd; ++r) {
        const bool inside = c.min <= r && r <= c.max;
        EXPECT_EQ(ScoringRules::GetResponseInPerc(c.min, c.max, r), inside) << "draw " << r;
        hits += ScoringRules::GetResponseInPerc(c.min, c.max, r) ? 1 : 0;
    }
    EXPECT_EQ(hits, c.trueDraws);
}

// Both limits count, so 35 to 50 is 16 draws, and 0 to 15 is a 16 % chance, not 15. Reversed
// limits and limits above 99 are accepted and never come true.
INSTANTIATE_TEST_SUITE_P(ScoringRules, GetResponseInPercTest,
                         ::testing::Values(ChanceCase{35, 50, 16}, ChanceCase{0, 99, 100}, ChanceCase{0, 15, 16},
                                           ChanceCase{50, 35, 0}, ChanceCase{100, 120, 0}, ChanceCase{99, 99, 1}),
                         [](const ::testing::TestParamInfo<ChanceCase>& info) {
                             const ChanceCase& c = info.param;
                             return "Min" + std::to_string(c.min) + "Max" + std::to_string(c.max);
                         });

TEST(ScoringRules, UpgradeCostsAreSquaredInSinglePrecision) {
    EXPECT_EQ(ScoringRules::UpgradeCost(8, 20000), 1280000);
    EXPECT_EQ(ScoringRules::UpgradeCost(5, 25000), 625000);
    // 4097² = 16785409 has no single-precision float; the nearest is 16785408.
    EXPECT_EQ(ScoringRules::UpgradeCost(4097, 1), 16785408);
    // Squaring drops the sign, so level -3 costs as much as level 3: 9 × 12500.
    EXPECT_EQ(ScoringRules::UpgradeCost(-3, 12500), 112500);
    // A level no shop reaches (a foreign profile) prices beyond any int without undefined behaviour.
    EXPECT_EQ(ScoringRules::UpgradeCost(1000000, 20000), INT_MIN);
}

TEST(ScoringRules, OverflowWrapsInsteadOfBeingUndefined) {
    // Signed overflow is undefined behaviour in C++, so the wrapped results asserted here rule out
    // a plain int addition or multiplication in these functions.
    EXPECT_EQ(ScoringRules::AddPoints(INT_MAX, 1, 1), INT_MIN);
    EXPECT_EQ(ScoringRules::AddPoints(0, 0x40000000, 100), INT_MIN);  // 2^30 × 2
    // The old total is 0 so that the converted value is seen unchanged; any other total would be
    // added to INT_MIN.
    EXPECT_EQ(ScoringRules::AddExperience(0, 1.0, 100, INT_MAX), INT_MIN);  // out of range converts to INT_MIN
}

}  // namespace
