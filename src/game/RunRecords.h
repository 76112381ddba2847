#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/time/Calendar.h"

/// The rules of the records table and of the milestones, as plain functions: which runs the
/// table keeps and in what order, and when each milestone is reached. They award nothing: no
/// emeralds, no points, no experience.
class RunRecords {
public:
    RunRecords() = delete;

    /// One run in the table.
    struct Run {
        std::int32_t points = 0;
        float seconds = 0;  ///< the run clock, whole seconds
        std::optional<gf::Date> date;  ///< none for an entry whose day was lost

        friend bool operator==(const Run&, const Run&) = default;
    };
    /// The table keeps the player's ten best runs.
    static constexpr std::size_t kTableSize = 10;

    /// Puts `run` into `table` (best first) where its points rank it, after every run with as many
    /// points (an equal run does not push an older one down), and cuts the table to kTableSize.
    /// Returns its place from 0, or none when it ranks below the table or scored no points.
    static std::optional<std::size_t> Enter(std::vector<Run>& table, const Run& run);
    /// Takes the first run equal to `run` out of the table; false when there is none.
    static bool Remove(std::vector<Run>& table, const Run& run);
    /// A table as a file may hold it (any order, any length) as the game keeps it: best first, the
    /// order of equal runs kept, at most kTableSize, no run without points.
    static void Tidy(std::vector<Run>& table);

    /// The milestones, in the order the records view lists them. Their keys in the file never change.
    enum class Milestone {
        FirstRun,
        FirstKill,
        LaserKill,
        Ace,
        RockBreaker,
        CleanMinute,
        Survivor,
        FullThrottle,
        HighScorer,
        Veteran,
        Elite,
        FullyLoaded,
    };
    static constexpr std::size_t kMilestoneCount = std::size_t(Milestone::FullyLoaded) + 1;
    /// The milestone's key in the file.
    static const char* Key(Milestone milestone);

    // What reaches each milestone.
    static constexpr int kAceShips = 5;           ///< enemy ships destroyed in one run
    static constexpr int kRockBreakerRocks = 50;  ///< asteroids broken in one run
    static constexpr float kCleanSeconds = 60;    ///< run-clock seconds without losing a life
    static constexpr float kSurvivorSeconds = 300;
    static constexpr float kFullThrottleSeconds = 600;  ///< the run's difficulty is full from here on
    static constexpr std::int32_t kHighScorerPoints = 10000;
    static constexpr std::int32_t kVeteranLevel = 10;
    static constexpr std::int32_t kEliteLevel = 20;

    /// What a run has done so far. A run played with the immortality test switch on counts for none.
    struct RunTally {
        bool booked = false;  ///< the run has ended at least once
        int enemiesDestroyed = 0;
        int laserKills = 0;  ///< enemy ships the laser destroyed
        int asteroidsBroken = 0;
        float seconds = 0;            ///< the run clock
        float secondsWithoutHit = 0;  ///< since the run began or last lost a life
        std::int32_t points = 0;
    };
    /// What the profile holds.
    struct Standing {
        std::int32_t level = 1;
        bool everyUpgrade = false;  ///< every levelled upgrade at its top and the laser owned
    };
    /// Whether `milestone` is reached by the run (none while no fair run is played) or the profile.
    static bool Reached(Milestone milestone, const std::optional<RunTally>& run, const Standing& standing);
};
