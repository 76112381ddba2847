#pragma once

#include "platform/render/Image.h"

namespace art {

/// Number of asteroid kinds; kinds 4 to 7 are gray rock, the others brown, and 8 and 9 hold emeralds.
constexpr int kAsteroidKinds = 10;

/// The asteroid of `kind` (0 to kAsteroidKinds - 1): an irregular, mostly convex rock about 120 units
/// across on a 128 x 128 picture, lit from the upper left, fully transparent outside its outline.
gf::Image Asteroid(int kind);

}  // namespace art
