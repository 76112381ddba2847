#pragma once

#include "platform/render/Image.h"

namespace art {

/// The emerald left by an asteroid: a glowing green gem; 46 x 46.
gf::Image EmeraldPickup();
/// The power-up of `code` in a glowing glass capsule: 0 extra life (heart), 1 shield, 2 boost; 60 x 60.
gf::Image PowerUp(int code);

}  // namespace art
