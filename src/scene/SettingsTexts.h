#pragma once

/// The words of the settings panel and of the left-handed layout, in one place, so they move
/// into a table of strings together.
namespace ui::text {

inline constexpr const char* kSettingsTitle = "SETTINGS";
inline constexpr const char* kLeftHanded = "LEFT-HANDED";
inline constexpr const char* kLeftHandedNote = "fire on the left, steer on the right";
inline constexpr const char* kTextSize = "TEXT SIZE";
inline constexpr const char* kTextSizeNote = "larger words on every screen";
/// The ends of the text size's slider: a small letter and a large one.
inline constexpr const char* kTextSmall = "A";
inline constexpr const char* kTextLarge = "A";
inline constexpr const char* kReducedMotion = "REDUCED MOTION";
inline constexpr const char* kReducedMotionNote = "no shaking, no flashes on a hit";
/// The fire hint when the fire button stands on the left.
inline constexpr const char* kFireHintLeftHanded = "\u2190 TAP TO FIRE";

}  // namespace ui::text
