#pragma once

#include "scene/art/Color.h"

/// The one palette every picture draws from: deep navy space, a cyan and white player, a warm red and
/// orange enemy, green emeralds and gold for the interface.
namespace art::palette {

// Space
constexpr Color kSpaceTop = Color::Hex(0x03050D);
constexpr Color kSpaceMid = Color::Hex(0x081230);
constexpr Color kSpaceBottom = Color::Hex(0x0E0B26);
constexpr Color kNebulaViolet = Color::Hex(0x4A2A7A);
constexpr Color kNebulaTeal = Color::Hex(0x0F5566);
constexpr Color kStarWhite = Color::Hex(0xF4F8FF);
constexpr Color kStarBlue = Color::Hex(0xA9C8FF);
constexpr Color kStarWarm = Color::Hex(0xFFE2B0);

// Player: white hull, steel shadows, cyan light
constexpr Color kHullLight = Color::Hex(0xF2F7FC);
constexpr Color kHullMid = Color::Hex(0xB4C4D6);
constexpr Color kHullDark = Color::Hex(0x53667F);
constexpr Color kHullDeep = Color::Hex(0x1E2B3F);
constexpr Color kCyan = Color::Hex(0x2FD8FF);
constexpr Color kCyanLight = Color::Hex(0x9AF2FF);
constexpr Color kCyanDeep = Color::Hex(0x0B5F8C);
constexpr Color kGlass = Color::Hex(0x0C3050);

// Enemy: crimson hull, orange and yellow light
constexpr Color kEnemyRed = Color::Hex(0xC42A3C);
constexpr Color kEnemyRedLight = Color::Hex(0xF0596A);
constexpr Color kEnemyRedDark = Color::Hex(0x5C1020);
constexpr Color kEnemyDeep = Color::Hex(0x2A0A14);
constexpr Color kOrange = Color::Hex(0xFF8A2A);
constexpr Color kYellow = Color::Hex(0xFFD45E);

// Emeralds
constexpr Color kEmerald = Color::Hex(0x1ED27A);
constexpr Color kEmeraldLight = Color::Hex(0xA4FFD0);
constexpr Color kEmeraldDark = Color::Hex(0x07683A);
constexpr Color kEmeraldDeep = Color::Hex(0x033A22);

// Interface
constexpr Color kGold = Color::Hex(0xFFC94A);
constexpr Color kGoldLight = Color::Hex(0xFFEBA6);
constexpr Color kGoldDark = Color::Hex(0xA8701A);
constexpr Color kPanel = Color::Hex(0x0F1B3D);
constexpr Color kPanelLight = Color::Hex(0x1F3670);
constexpr Color kPanelDeep = Color::Hex(0x081029);
constexpr Color kIcon = Color::Hex(0xF4F8FF);
constexpr Color kHeart = Color::Hex(0xFF4D6D);
constexpr Color kHeartLight = Color::Hex(0xFFA3B5);
constexpr Color kHeartDark = Color::Hex(0xA3173A);
constexpr Color kWarning = Color::Hex(0xFF4A5A);

}  // namespace art::palette
