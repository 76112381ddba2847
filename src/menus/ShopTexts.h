#pragma once

/// The shop's own words beyond the rules' texts, in one place. "{0}" and "{1}" stand for the
/// numbers the shop works out from the rules' values.
namespace shopText {

/// The buy button's caption: ready to buy, the emeralds missing, nothing more to buy.
inline constexpr const char* kBuy = "BUY";
inline constexpr const char* kNeedMore = "NEED {0} MORE";
inline constexpr const char* kMaxed = "MAX LEVEL";

/// The line under the cards before anything is selected.
inline constexpr const char* kPrompt = "Tap an item to see what it gives";
/// After a press of BUY that bought nothing: why.
inline constexpr const char* kRefusedEmeralds = "Not enough emeralds: {0} more needed";
inline constexpr const char* kRefusedCap = "Already at the top level: nothing more to buy";

/// What each item does, by item index order: the two charges, then the levelled items, the laser.
inline constexpr const char* kBoostCharge = "One boost for the boost button: {0} s at triple speed, enemy ships destroyed";
inline constexpr const char* kShieldCharge = "One shield for the shield button: {0} s without harm";
inline constexpr const char* kStartingLife = "Every run starts with {0} lives";
inline constexpr const char* kSlowMotion = "Aiming slows time to {0}% speed";
inline constexpr const char* kShieldDuration = "A shield lasts {0} s";
inline constexpr const char* kBoostDuration = "A boost lasts {0} s";
inline constexpr const char* kMovement = "A glide to the target takes {0} s";
inline constexpr const char* kLaser = "Hold the laser button: two beams destroy what they stay on";

/// What the next level gives, after the item's line; or that there is none.
inline constexpr const char* kNextLife = "next level: {0} lives";
inline constexpr const char* kNextSlowMotion = "next level: {0}%";
inline constexpr const char* kNextShield = "next level: +{0} s of shield";
inline constexpr const char* kNextBoost = "next level: +{0} s of boost";
inline constexpr const char* kNextGlide = "next level: {0} s";
inline constexpr const char* kAtCap = "max level";
inline constexpr const char* kLaserOwned = "owned";
/// An item's line and what comes next, joined.
inline constexpr const char* kJoined = "{0}; {1}";

}  // namespace shopText
