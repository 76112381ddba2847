#pragma once

#include "platform/render/Image.h"

/// Particles and beams. Particles are white or light gray so that an effect's colour tints them.
namespace art {

/// A soft round spark, white hot at the centre; 16 x 16.
gf::Image Spark();
/// A ragged puff of smoke or dust; 32 x 32.
gf::Image Smoke();
/// One tile of the laser beam, to be stretched or repeated along x between the two line points:
/// a white core in a cyan glow, the same at both ends; 64 x 16.
gf::Image LaserBeam();
/// The flare where a laser beam strikes; 48 x 48.
gf::Image LaserHit();

}  // namespace art
