#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace gf {

/// Most vertices a collision polygon may have.
inline constexpr int kMaxPolygonVertices = 8;

/// The convex outline of a picture's opaque pixels (alpha above `alphaThreshold`), reduced to
/// at most eight vertices, counter-clockwise, in units relative to the sprite's pivot, y up.
/// Empty when the picture has no opaque pixel.
std::vector<Vec2> TraceOutline(const Sprite& sprite, uint8_t alphaThreshold = 16);

/// TraceOutline, computed once per picture and pivot and kept for later copies.
const std::vector<Vec2>& CachedOutline(const Sprite& sprite);

/// Convex hull of points, counter-clockwise, without collinear points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

/// Drops the vertices that add least area until at most `maxVertices` remain.
std::vector<Vec2> ReduceHull(std::vector<Vec2> hull, int maxVertices);

}  // namespace gf
