#pragma once

#include <cstdint>

/// What the shop's levels do during a run, as plain functions of the profile's levels and the
/// ship's designer values: the ship steers and protects itself by them, and the shop tells the
/// player what a level gives by the same numbers.
class UpgradeEffects {
public:
    UpgradeEffects() = delete;

    /// Lives a run starts with: three, and one more for each starting life bought.
    static std::int32_t StartingLives(std::int32_t startLife);
    /// Run seconds a shield lasts: `shieldDurate` + 2 × `shieldLvl`, summed as integers.
    static std::int32_t ShieldSeconds(std::int32_t shieldDurate, std::int32_t shieldLvl);
    /// Real seconds a boost lasts: 0.77 × `boostLvl` + `boostDurate`.
    static float BoostSeconds(std::int32_t boostDurate, std::int32_t boostLvl);
    /// The time scale while a steering finger is down: 0.5 − 0.025 × `slowTimeLvl`.
    static float SlowMotionScale(std::int32_t slowTimeLvl);
    /// Game seconds a glide to the target takes: 0.6 − 0.05 × `movementLvl`.
    static float GlideSeconds(std::int32_t movementLvl);
};
