/*
 * Ranks runs by points, keeps the table within its size and decides when a milestone is reached.
 * Enter needs a table already in order, which Tidy makes out of one read from a file; both compare
 * with Better, so they agree on what that order is. Nothing is remembered between calls: the
 * caller owns the table and passes in the run and profile figures.
 */
#include "game/RunRecords.h"

#include <algorithm>

namespace {

// Strictly greater, as the standard algorithms require; seconds and date play no part, so equal
// points are a tie.
bool Better(const RunRecords::Run& a, const RunRecords::Run& b) { return a.points > b.points; }

}  // namespace

std::optional<std::size_t> RunRecords::Enter(std::vector<Run>& table, const Run& run) {
    if (run.points <= 0) return std::nullopt;
    // After the last run it does not beat: a tie leaves the older run ahead.
    const auto at = std::upper_bound(table.begin(), table.end(), run, Better);
    // Taken as an index before the insert, which may invalidate the iterator.
    const auto place = std::size_t(at - table.begin());
    // In a full table whose last run has 300 points, another 300 gets place 10 and is refused,
    // while 301 goes in and pushes that last run out.
    if (place >= kTableSize) return std::nullopt;
    table.insert(at, run);
    if (table.size() > kTableSize) table.resize(kTableSize);
    return place;
}

bool RunRecords::Remove(std::vector<Run>& table, const Run& run) {
    // Equality covers points, seconds and date, so a run that only matches in points stays.
    const auto it = std::find(table.begin(), table.end(), run);
    if (it == table.end()) return false;
    table.erase(it);
    return true;
}

void RunRecords::Tidy(std::vector<Run>& table) {
    std::erase_if(table, [](const Run& run) { return run.points <= 0; });
    // A stable sort keeps tied runs in the order they were stored, which is how Enter left them.
    std::stable_sort(table.begin(), table.end(), Better);
    if (table.size() > kTableSize) table.resize(kTableSize);
}

const char* RunRecords::Key(Milestone milestone) {
    switch (milestone) {
        case Milestone::FirstRun: return "firstRun";
        case Milestone::FirstKill: return "firstKill";
        case Milestone::LaserKill: return "laserKill";
        case Milestone::Ace: return "ace";
        case Milestone::RockBreaker: return "rockBreaker";
        case Milestone::CleanMinute: return "cleanMinute";
        case Milestone::Survivor: return "survivor";
        case Milestone::FullThrottle: return "fullThrottle";
        case Milestone::HighScorer: return "highScorer";
        case Milestone::Veteran: return "veteran";
        case Milestone::Elite: return "elite";
        case Milestone::FullyLoaded: return "fullyLoaded";
    }
    return "";
}

bool RunRecords::Reached(Milestone milestone, const std::optional<RunTally>& run, const Standing& standing) {
    // The profile's milestones are answered first, since they can be reached with no run at all.
    switch (milestone) {
        case Milestone::Veteran: return standing.level >= kVeteranLevel;
        case Milestone::Elite: return standing.level >= kEliteLevel;
        case Milestone::FullyLoaded: return standing.everyUpgrade;
        default: break;
    }
    if (!run) return false;
    switch (milestone) {
        case Milestone::FirstRun: return run->booked;
        case Milestone::FirstKill: return run->enemiesDestroyed >= 1;
        case Milestone::LaserKill: return run->laserKills >= 1;
        case Milestone::Ace: return run->enemiesDestroyed >= kAceShips;
        case Milestone::RockBreaker: return run->asteroidsBroken >= kRockBreakerRocks;
        case Milestone::CleanMinute: return run->secondsWithoutHit >= kCleanSeconds;
        case Milestone::Survivor: return run->seconds >= kSurvivorSeconds;
        case Milestone::FullThrottle: return run->seconds >= kFullThrottleSeconds;
        case Milestone::HighScorer: return run->points >= kHighScorerPoints;
        default: return false;
    }
}
