#pragma once

#include "platform/render/Image.h"

/// The player's ship and what it shows around itself. Sizes are world units of the 1950 x 1080 field.
namespace art {

/// The ship seen from the side, nose to the right, engine glowing at the left; 170 x 90.
gf::Image PlayerShip();
/// The translucent cyan bubble shown while the ship is shielded; 230 x 230.
gf::Image ShieldBubble();
/// The crosshair ring that follows the steering finger; 70 x 70.
gf::Image TargetIndicator();
/// A short flash at a gun's mouth, pointing right; 40 x 24.
gf::Image MuzzleFlash();
/// The player's bolt, flying right; 34 x 10.
gf::Image PlayerBullet();

}  // namespace art
