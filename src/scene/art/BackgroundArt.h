#pragma once

#include "platform/render/Image.h"
#include "platform/render/StampSheet.h"

/// The star field behind the playfield, in three parallax layers, each covering the 1950 x 1080 field
/// and seamless when repeated side by side (the nearer two also one above the other). The far layer is
/// a picture; the nearer two are mostly empty, so they are lists of their stars.
namespace art {

constexpr int kFieldWidth = 1950;
constexpr int kFieldHeight = 1080;
// The far layer is soft throughout, so half the field's resolution shows the same and holds a quarter.
constexpr int kFarWidth = kFieldWidth / 2;
constexpr int kFarHeight = kFieldHeight / 2;

/// The farthest layer, opaque, kFarWidth x kFarHeight: deep-space gradient, faint nebula and the dimmest stars.
gf::Image BackgroundFar();
/// The middle layer: small stars, one stamp each (with its copy across the top or bottom edge it
/// is near), placed from the field's lower left.
gf::StampSheet StarsMid();
/// The nearest layer, as the middle one: a few bright stars with glow and flares.
gf::StampSheet StarsNear();

}  // namespace art
