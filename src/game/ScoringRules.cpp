/*
 * Computes scores, experience, levels, prices and records from the values passed in, and keeps no
 * state of its own. Sums and products go through wrapping helpers, and fractional results through
 * one truncation, so that extreme profiles still give defined results.
 */
#include "game/ScoringRules.h"

namespace {

// 32-bit integer math wraps like the game's original arithmetic instead of being undefined.
std::int32_t Add(std::int32_t a, std::int32_t b) {
    // Unsigned addition wraps by definition: INT32_MAX plus 1 becomes INT32_MIN.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Mul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

/// Truncation toward zero; a value outside the Int32 range (or NaN) gives INT32_MIN, as the
/// processor's own conversion does, rather than undefined behaviour.
std::int32_t Truncate(double value) {
    // The lower bound is one below INT32_MIN because -2147483648.5 still truncates into range. NaN
    // fails both comparisons, which is why the test is negated.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// Integer division makes this 1 for levels 1 to 99 and 2 at level 100.
std::int32_t LevelFactor(std::int32_t level) { return Add(level / ScoringRules::MaxLevel, 1); }

}  // namespace

std::int32_t ScoringRules::AddPoints(std::int32_t gamePoints, std::int32_t points, std::int32_t level) {
    return Add(gamePoints, Mul(points, LevelFactor(level)));
}

std::int32_t ScoringRules::SteadyTick(std::int32_t gamePoints, std::int32_t pointsAtSec, std::int32_t level,
                                      float difficultMolt) {
    // The division comes first and drops the remainder: 25 points a second at level 100 give 2 × 2
    // = 4, and a difficulty of 0.5 makes that 6 for the tick.
    const std::int32_t n = Mul(pointsAtSec / 10, LevelFactor(level));
    const float v = (difficultMolt + 1.0f) * static_cast<float>(n);
    return Add(gamePoints, Truncate(v));
}

std::int32_t ScoringRules::AddExperience(std::int32_t experience, double experienceMolti, std::int32_t level,
                                         std::int32_t gamePoints) {
    const double gained = (experienceMolti * static_cast<double>(level)) * static_cast<double>(gamePoints);
    return Add(experience, Truncate(gained));
}

std::int32_t ScoringRules::ExperienceForLevelUp(std::int32_t level) { return Mul(1024, Mul(level, level)); }

ScoringRules::LevelUp ScoringRules::CheckForLevelUP(std::int32_t level, std::int32_t experience) {
    LevelUp result{level, experience, 0, 0};
    // Level 1 with 6000 experience pays 1024, then 4096, and ends at level 3 with 880 left, 9216
    // needed and 2 levels gained. At MaxLevel nothing more is deducted.
    for (;;) {
        const std::int32_t needed = ExperienceForLevelUp(result.level);
        result.experienceForLevelUp = needed;
        if (result.experience < needed || result.level >= MaxLevel) return result;
        result.experience = Sub(result.experience, needed);
        result.level += 1;
        result.levelsGained += 1;
    }
}

std::int32_t ScoringRules::AddEmerals(std::int32_t emeralds, std::int32_t quantity, std::int32_t level) {
    // At level 15 the bonus doubles the quantity and the half takes it back, so 10 yields 10; at
    // level 1 it yields 5.
    const float yield = ((static_cast<float>(level) / 15.0f + 1.0f) * static_cast<float>(quantity)) * 0.5f;
    return Add(emeralds, Truncate(yield));
}

std::int32_t ScoringRules::EmeraldsForAd(std::int32_t level) {
    // Levels 1 to 3 would get nothing from the division below. Levels 5 to 7 still give 15000, and
    // level 8 gives 30000.
    if (level < 5) return 15000;
    return Mul(15000, level / 4);
}

std::int32_t ScoringRules::UpgradeCost(std::int32_t level, std::int32_t base) {
    const float l = static_cast<float>(level);
    return Truncate(l * l * static_cast<float>(base));
}

ScoringRules::Records ScoringRules::UpdateRecords(Records records, std::int32_t gamePoints, float timeOfGame) {
    if (gamePoints > records.pointRecord) records.pointRecord = gamePoints;
    // A NaN time compares false and leaves the record alone.
    if (timeOfGame > records.timeRecord) records.timeRecord = timeOfGame;
    return records;
}

// Both ends count, so 35 to 50 covers 16 of the 100 possible draws.
bool ScoringRules::GetResponseInPerc(std::int32_t min, std::int32_t max, std::int32_t r) { return min <= r && r <= max; }
