#pragma once

#include "platform/render/Image.h"

namespace art {

/// The enemy ship seen from the side, nose to the left, engines glowing at the right; 160 x 90.
gf::Image EnemyShip();
/// The enemy's plasma shot, flying left; 28 x 10.
gf::Image EnemyBullet();

}  // namespace art
