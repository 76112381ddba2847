#pragma once

#include "platform/render/Image.h"
#include "scene/art/Color.h"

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
/// A soft elongated halo in `color` laid under a bullet, so a shot reads at a glance on a phone's
/// small screen; 96 x 36, brightest along its middle.
gf::Image BulletHalo(Color color);
/// Red at the screen's edges and clear inside, for the flash of a hit; stretched over the screen,
/// so drawn at a fifth of it (390 x 216), fine enough that its fall-off shows no steps.
gf::Image EdgeFlash();

}  // namespace art
