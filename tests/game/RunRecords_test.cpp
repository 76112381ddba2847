/*
 * Checks the rules of the run table and of the milestones, without any file. Enter, Remove and
 * Tidy change a plain vector of runs that is kept by falling points and at most ten long. Reached
 * decides one milestone from the tally of a run, which may be absent, and the standing of the
 * profile. The parameterised suites put each rule in a table of named cases, so a new rule is
 * covered by adding a row.
 */
#include "game/RunRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Entry = RunRecords::Run;
using Milestone = RunRecords::Milestone;

std::vector<std::int32_t> Points(const std::vector<Entry>& table) {
    std::vector<std::int32_t> out;
    for (const Entry& run : table) out.push_back(run.points);
    return out;
}

// Seconds are derived from the points, 130 giving 30, so two entries with equal points are equal
// in every field until a test changes one of them.
std::vector<Entry> TableOf(std::vector<std::int32_t> points) {
    std::vector<Entry> table;
    for (std::int32_t p : points) table.push_back({.points = p, .seconds = float(p % 100), .date = gf::Date{2025, 1, 1}});
    return table;
}

struct Entering {
    const char* name;
    std::vector<std::int32_t> before;
    std::int32_t points;
    // Zero-based index the new run gets, or nullopt when it does not enter and the table must stay
    // as it was.
    std::optional<std::size_t> place;
    std::vector<std::int32_t> after;
};

class EnteringARun : public testing::TestWithParam<Entering> {};

TEST_P(EnteringARun, FindsItsPlaceAndKeepsTheTableToTen) {
    const Entering& c = GetParam();
    std::vector<Entry> table = TableOf(c.before);
    // Both results matter: the returned place and the table left behind. A run that is inserted
    // correctly but reported at the wrong index fails here.
    EXPECT_EQ(RunRecords::Enter(table, {.points = c.points, .seconds = 7, .date = std::nullopt}), c.place);
    EXPECT_EQ(Points(table), c.after);
}

// Exactly ten runs, so the table is at its limit. Entering 55 puts it at index 5, behind 60, and
// pushes the 10 out; entering 10 changes nothing, since an equal run goes behind the older one and
// would be eleventh.
const std::vector<std::int32_t> kFull{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

INSTANTIATE_TEST_SUITE_P(
    Runs, EnteringARun,
    testing::Values(Entering{"FirstRunOfAll", {}, 5, 0, {5}},
                    Entering{"BestGoesFirst", {50, 20}, 70, 0, {70, 50, 20}},
                    Entering{"BetweenTwo", {50, 20}, 30, 1, {50, 30, 20}},
                    Entering{"LastWhileThereIsRoom", {50, 20}, 1, 2, {50, 20, 1}},
                    // An equal run does not push the older one down.
                    Entering{"AfterAnEqualRun", {50, 30, 20}, 30, 2, {50, 30, 30, 20}},
                    Entering{"IntoAFullTableTheTenthGoes", kFull, 55, 5, {100, 90, 80, 70, 60, 55, 50, 40, 30, 20}},
                    Entering{"BelowAFullTable", kFull, 9, std::nullopt, kFull},
                    Entering{"EqualToTheTenthOfAFullTable", kFull, 10, std::nullopt, kFull},
                    Entering{"NoPointsNoEntry", {50}, 0, std::nullopt, {50}},
                    Entering{"NegativePointsNoEntry", {}, -3, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunRecordsTable, RemoveTakesOutOneEqualRunOnly) {
    std::vector<Entry> table = TableOf({50, 30, 30, 20});
    // The run to remove is itself an element of the table and has an equal neighbour; one of the
    // two 30s must stay.
    EXPECT_TRUE(RunRecords::Remove(table, table[1]));
    EXPECT_EQ(Points(table), (std::vector<std::int32_t>{50, 30, 20}));
    EXPECT_FALSE(RunRecords::Remove(table, {.points = 31, .seconds = 31, .date = std::nullopt}));
    EXPECT_EQ(table.size(), 3u);
}

// A file may hold the runs in any order, too many, or some without points.
TEST(RunRecordsTable, TidyOrdersCutsAndDropsEmptyRunsKeepingTheOrderOfEqualOnes) {
    // Of these 13 runs, 0 and -2 have no points and go. That leaves eleven, one too many, so the
    // lowest, 3, is cut and 5 becomes the tenth.
    std::vector<Entry> table = TableOf({5, 0, 80, 12, 80, 3, 7, 9, 11, 13, 15, 17, -2});
    // TableOf made the two 80s identical; different seconds make their order visible after
    // sorting, which would show a sort that is not stable.
    table[2].seconds = 1;  // the first of the two 80s stays first
    table[4].seconds = 2;
    RunRecords::Tidy(table);
    EXPECT_EQ(Points(table), (std::vector<std::int32_t>{80, 80, 17, 15, 13, 12, 11, 9, 7, 5}));
    EXPECT_EQ(table[0].seconds, 1);
    EXPECT_EQ(table[1].seconds, 2);
}

// A key shared by two milestones would make them impossible to tell apart wherever the key stands
// for the milestone.
TEST(RunRecordsMilestones, EachHasItsOwnKey) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < RunRecords::kMilestoneCount; ++i) {
        const std::string key = RunRecords::Key(Milestone(i));
        EXPECT_FALSE(key.empty()) << i;
        // Only the keys gathered so far are searched, which still compares each pair once.
        EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 0) << key;
        keys.push_back(key);
    }
}

// Each milestone on both sides of what earns it.
struct Threshold {
    const char* name;
    Milestone milestone;
    // The closest tally that must not earn the milestone. For LaserKill it is nine kills without
    // the laser, so that kills of another kind are shown not to count.
    RunRecords::RunTally justShort;
    RunRecords::RunTally reached;
};

class MilestoneThreshold : public testing::TestWithParam<Threshold> {};

TEST_P(MilestoneThreshold, IsReachedExactlyThere) {
    const Threshold& c = GetParam();
    // A default standing, the same in all three checks, leaves the tally as the only thing that
    // can change the answer.
    const RunRecords::Standing standing{};
    EXPECT_FALSE(RunRecords::Reached(c.milestone, c.justShort, standing));
    EXPECT_TRUE(RunRecords::Reached(c.milestone, c.reached, standing));
    EXPECT_FALSE(RunRecords::Reached(c.milestone, std::nullopt, standing)) << "an immortal run counts for nothing";
}

// Starts from a default tally and lets `set` change what the case is about, so the other fields
// cannot earn the milestone by accident. A plain function pointer is enough because the lambdas
// capture nothing.
RunRecords::RunTally Tally(void (*set)(RunRecords::RunTally&)) {
    RunRecords::RunTally t;
    set(t);
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    OfARun, MilestoneThreshold,
    testing::Values(
        Threshold{"FirstRun", Milestone::FirstRun, {}, Tally([](auto& t) { t.booked = true; })},
        Threshold{"FirstKill", Milestone::FirstKill, {}, Tally([](auto& t) { t.enemiesDestroyed = 1; })},
        Threshold{"LaserKill", Milestone::LaserKill, Tally([](auto& t) { t.enemiesDestroyed = 9; }),
                  Tally([](auto& t) { t.laserKills = 1; })},
        Threshold{"Ace", Milestone::Ace, Tally([](auto& t) { t.enemiesDestroyed = 4; }),
                  Tally([](auto& t) { t.enemiesDestroyed = 5; })},
        Threshold{"RockBreaker", Milestone::RockBreaker, Tally([](auto& t) { t.asteroidsBroken = 49; }),
                  Tally([](auto& t) { t.asteroidsBroken = 50; })},
        Threshold{"CleanMinute", Milestone::CleanMinute,
                  Tally([](auto& t) {
                      // The run is long, ten minutes, but its unhurt stretch is 59 seconds: the
                      // total length must not stand in for the time without a hit.
                      t.seconds = 600;
                      t.secondsWithoutHit = 59;
                  }),
                  Tally([](auto& t) { t.secondsWithoutHit = 60; })},
        Threshold{"Survivor", Milestone::Survivor, Tally([](auto& t) { t.seconds = 299; }),
                  Tally([](auto& t) { t.seconds = 300; })},
        Threshold{"FullThrottle", Milestone::FullThrottle, Tally([](auto& t) { t.seconds = 599; }),
                  Tally([](auto& t) { t.seconds = 600; })},
        Threshold{"HighScorer", Milestone::HighScorer, Tally([](auto& t) { t.points = 9999; }),
                  Tally([](auto& t) { t.points = 10000; })}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProfileCase {
    const char* name;
    Milestone milestone;
    RunRecords::Standing justShort;
    // FullyLoaded uses level 1 here and level 100 on the failing side, so the level can neither
    // earn it nor hold it back.
    RunRecords::Standing reached;
};

class ProfileMilestone : public testing::TestWithParam<ProfileCase> {};

// The profile's own milestones need no run, an immortal one included.
TEST_P(ProfileMilestone, IsReachedByTheProfileAlone) {
    const ProfileCase& c = GetParam();
    EXPECT_FALSE(RunRecords::Reached(c.milestone, std::nullopt, c.justShort));
    EXPECT_TRUE(RunRecords::Reached(c.milestone, std::nullopt, c.reached));
}

INSTANTIATE_TEST_SUITE_P(
    OfTheProfile, ProfileMilestone,
    testing::Values(ProfileCase{"Veteran", Milestone::Veteran, {.level = 9}, {.level = 10}},
                    ProfileCase{"Elite", Milestone::Elite, {.level = 19}, {.level = 20}},
                    ProfileCase{"FullyLoaded", Milestone::FullyLoaded, {.level = 100, .everyUpgrade = false},
                                {.level = 1, .everyUpgrade = true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
