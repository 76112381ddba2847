#pragma once

#include "platform/render/Image.h"

/// The star field behind the playfield, in three parallax layers, each 1950 x 1080 and seamless when
/// repeated side by side or one above the other.
namespace art {

constexpr int kFieldWidth = 1950;
constexpr int kFieldHeight = 1080;

/// The farthest layer, opaque: deep-space gradient, faint nebula and the dimmest stars.
gf::Image BackgroundFar();
/// The middle layer: small stars on a transparent background.
gf::Image BackgroundMid();
/// The nearest layer: a few bright stars with glow and flares on a transparent background.
gf::Image BackgroundNear();

}  // namespace art
