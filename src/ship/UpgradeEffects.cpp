#include "ship/UpgradeEffects.h"

#include "platform/core/Math.h"

namespace {
constexpr std::int32_t kBaseLives = 3;
constexpr std::int64_t kShieldPerLevel = 2;  // run seconds
constexpr float kBoostPerLevel = 0.77f;      // real seconds
}  // namespace

// A profile may hold any level: the sums stay defined at the ends of the range.
std::int32_t UpgradeEffects::StartingLives(std::int32_t startLife) {
    return gf::ClampToInt32(std::int64_t{startLife} + kBaseLives);
}

std::int32_t UpgradeEffects::ShieldSeconds(std::int32_t shieldDurate, std::int32_t shieldLvl) {
    return gf::ClampToInt32(shieldDurate + kShieldPerLevel * shieldLvl);
}

float UpgradeEffects::BoostSeconds(std::int32_t boostDurate, std::int32_t boostLvl) {
    return kBoostPerLevel * float(boostLvl) + float(boostDurate);
}

float UpgradeEffects::SlowMotionScale(std::int32_t slowTimeLvl) { return 0.5f - 0.025f * float(slowTimeLvl); }

float UpgradeEffects::GlideSeconds(std::int32_t movementLvl) { return 0.6f - 0.05f * float(movementLvl); }
