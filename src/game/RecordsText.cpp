#include "game/RecordsText.h"

namespace recordsText {

std::string NewEntry(std::size_t place) { return "#" + std::to_string(place + 1) + " IN YOUR BEST RUNS"; }

std::string Place(std::size_t place) { return std::to_string(place + 1) + "."; }

std::string DateText(const std::optional<gf::Date>& date) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!date || !date->Valid()) return "\u2013";
    return std::to_string(date->day) + " " + kMonths[date->month - 1] + " " + std::to_string(date->year);
}

MilestoneText Milestone(RunRecords::Milestone milestone) {
    using M = RunRecords::Milestone;
    using R = RunRecords;
    const auto n = [](auto value) { return std::to_string(value); };
    switch (milestone) {
        case M::FirstRun: return {"LIFT-OFF", "Finish your first run"};
        case M::FirstKill: return {"FIRST KILL", "Destroy an enemy ship"};
        case M::LaserKill: return {"BURN THROUGH", "Destroy a ship with the laser"};
        case M::Ace: return {"ACE", "Destroy " + n(R::kAceShips) + " ships in one run"};
        case M::RockBreaker: return {"ROCK BREAKER", "Break " + n(R::kRockBreakerRocks) + " asteroids in one run"};
        case M::CleanMinute: return {"UNTOUCHED", n(int(R::kCleanSeconds)) + " seconds without a hit"};
        case M::Survivor: return {"SURVIVOR", "Last " + n(int(R::kSurvivorSeconds) / 60) + " minutes in one run"};
        case M::FullThrottle:
            return {"FULL THROTTLE", "Last " + n(int(R::kFullThrottleSeconds) / 60) + " minutes in one run"};
        case M::HighScorer: return {"HIGH SCORER", "Score " + n(R::kHighScorerPoints) + " points in one run"};
        case M::Veteran: return {"VETERAN", "Reach level " + n(R::kVeteranLevel)};
        case M::Elite: return {"ELITE", "Reach level " + n(R::kEliteLevel)};
        case M::FullyLoaded: return {"FULLY LOADED", "Buy every upgrade to its top"};
    }
    return {};
}

}  // namespace recordsText
