#pragma once

/// The collision layers by which the game's components recognise each other. Which of them
/// meet is the scene's business (scene/Layers.h).
namespace layers {
inline constexpr int kPlayer = 8;        // the player's ship; pickups collect it
inline constexpr int kPlayerBullet = 9;  // the player's bullets
inline constexpr int kAsteroid = 10;     // named "Asteroid" for ray casts
inline constexpr int kHarmless = 11;     // touching the ship costs no life
inline constexpr int kEnemy = 12;        // enemy ships
inline constexpr int kEnemyBullet = 13;  // enemy ships' bullets
}  // namespace layers
