#pragma once

#include <cstdint>

/// The game's arithmetic rules for points, experience, levels, emeralds, records and loot chances,
/// as plain functions over the profile and run values. Integers are 32-bit and wrap on overflow,
/// divisions and float-to-int conversions truncate toward zero, and "float" math stays in single
/// precision, so the results match the game bit for bit.
class ScoringRules {
public:
    ScoringRules() = delete;

    static constexpr std::int32_t MaxLevel = 100;

    /// `gamePoints` after a hazard's `points` with the level bonus: doubled at level 100.
    static std::int32_t AddPoints(std::int32_t gamePoints, std::int32_t points, std::int32_t level);

    /// `gamePoints` after one 0.1 s tick of the steady points, at the tick's difficulty factor.
    static std::int32_t SteadyTick(std::int32_t gamePoints, std::int32_t pointsAtSec, std::int32_t level,
                                   float difficultMolt);

    /// `experience` after converting a run's points at its end (the points themselves are kept).
    static std::int32_t AddExperience(std::int32_t experience, double experienceMolti, std::int32_t level,
                                      std::int32_t gamePoints);

    /// 1024 × level², the experience needed to leave `level`.
    static std::int32_t ExperienceForLevelUp(std::int32_t level);

    struct LevelUp {
        std::int32_t level;
        std::int32_t experience;
        std::int32_t experienceForLevelUp;  ///< always ExperienceForLevelUp(level) of the final level
        std::int32_t levelsGained;          ///< the level label is rewritten once per level gained
    };
    /// Applies every level-up the experience pays for, surplus carried over, never beyond MaxLevel.
    static LevelUp CheckForLevelUP(std::int32_t level, std::int32_t experience);

    /// `emeralds` after crediting a pickup or reward of `quantity`, scaled by level.
    static std::int32_t AddEmerals(std::int32_t emeralds, std::int32_t quantity, std::int32_t level);

    /// The emeralds a rewarded ad is based on (`emeraldsForAd`).
    static std::int32_t EmeraldsForAd(std::int32_t level);

    /// The shop's price of a levelled upgrade: level² × base in single precision, truncated.
    static std::int32_t UpgradeCost(std::int32_t level, std::int32_t base);

    struct Records {
        std::int32_t pointRecord;
        float timeRecord;
    };
    /// The records after a run; each is replaced only when strictly beaten.
    static Records UpdateRecords(Records records, std::int32_t gamePoints, float timeOfGame);

    /// The draw of GetResponseInPerc is a uniform integer in [ResponseDrawMin, ResponseDrawEnd).
    static constexpr std::int32_t ResponseDrawMin = 0;
    static constexpr std::int32_t ResponseDrawEnd = 100;
    /// The chance test for the draw `r`: true when min <= r <= max.
    static bool GetResponseInPerc(std::int32_t min, std::int32_t max, std::int32_t r);
};
