#pragma once

#include "platform/render/Image.h"

/// The star field behind the playfield, in three parallax layers, each covering the 1950 x 1080 field
/// and seamless when repeated side by side (the nearer two also one above the other).
namespace art {

constexpr int kFieldWidth = 1950;
constexpr int kFieldHeight = 1080;
// The far layer is soft throughout, so half the field's resolution shows the same and holds a quarter.
constexpr int kFarWidth = kFieldWidth / 2;
constexpr int kFarHeight = kFieldHeight / 2;

/// The farthest layer, opaque, kFarWidth x kFarHeight: deep-space gradient, faint nebula and the dimmest stars.
gf::Image BackgroundFar();
/// The middle layer: small stars on a transparent background.
gf::Image BackgroundMid();
/// The nearest layer: a few bright stars with glow and flares on a transparent background.
gf::Image BackgroundNear();

}  // namespace art
