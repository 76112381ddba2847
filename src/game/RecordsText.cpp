/*
 * Puts together the texts for table places, dates and milestones. Words come from Strings by
 * TextId, so they follow the language in use; the numbers in a goal come from the RunRecords
 * constants, so a changed rule changes its text too.
 */
#include "game/RecordsText.h"

namespace recordsText {

std::string NewEntry(std::size_t place) { return Strings::Format(TextId::BestRunsPlace, {std::to_string(place + 1)}); }

std::string Place(std::size_t place) { return std::to_string(place + 1) + "."; }

std::string DateText(const std::optional<gf::Date>& date) {
    // Valid() also guards the month arithmetic below, which needs a month from 1 to 12.
    if (!date || !date->Valid()) return "\u2013";
    // Relies on TextId listing the months in calendar order without gaps: March, month 3, is
    // MonthJan + 2.
    const auto month = TextId(std::size_t(TextId::MonthJan) + std::size_t(date->month - 1));
    return Strings::Format(TextId::DateShort,
                           {std::to_string(date->day), std::string(Strings::Get(month)), std::to_string(date->year)});
}

MilestoneText Milestone(RunRecords::Milestone milestone) {
    using M = RunRecords::Milestone;
    using R = RunRecords;
    const auto n = [](auto value) { return std::vector<std::string>{std::to_string(value)}; };
    switch (milestone) {
        case M::FirstRun: return {TextId::LiftOff, TextId::LiftOffGoal, {}};
        case M::FirstKill: return {TextId::FirstKill, TextId::FirstKillGoal, {}};
        case M::LaserKill: return {TextId::BurnThrough, TextId::BurnThroughGoal, {}};
        case M::Ace: return {TextId::Ace, TextId::AceGoal, n(R::kAceShips)};
        case M::RockBreaker: return {TextId::RockBreaker, TextId::RockBreakerGoal, n(R::kRockBreakerRocks)};
        // Cast to int because std::to_string would write the float as "60.000000".
        case M::CleanMinute: return {TextId::Untouched, TextId::UntouchedGoal, n(int(R::kCleanSeconds))};
        // The goal is given in minutes: 300 seconds become "5".
        case M::Survivor: return {TextId::Survivor, TextId::LastMinutesGoal, n(int(R::kSurvivorSeconds) / 60)};
        case M::FullThrottle:
            return {TextId::FullThrottle, TextId::LastMinutesGoal, n(int(R::kFullThrottleSeconds) / 60)};
        case M::HighScorer: return {TextId::HighScorer, TextId::HighScorerGoal, n(R::kHighScorerPoints)};
        case M::Veteran: return {TextId::Veteran, TextId::ReachLevelGoal, n(R::kVeteranLevel)};
        case M::Elite: return {TextId::Elite, TextId::ReachLevelGoal, n(R::kEliteLevel)};
        case M::FullyLoaded: return {TextId::FullyLoaded, TextId::FullyLoadedGoal, {}};
    }
    // Every enumerator returns above, so only a value outside the enum gets here.
    return {TextId::LiftOff, TextId::LiftOffGoal, {}};
}

}  // namespace recordsText
