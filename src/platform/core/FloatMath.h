#pragma once

#include "platform/core/Math.h"

namespace gf {

// The engine's own float functions, for everything that decides the game, its pictures, its
// shapes and its sounds. C libraries disagree in the last place (the web build's with glibc on
// about one sine in eighty and one tangent in seven, and glibc picks other code on CPUs with
// FMA), which would make a replay or a collision outline differ between machines. These use
// nothing but IEEE double arithmetic, worked out to well beyond float precision and rounded
// once, so every compiler, CPU and C library gives the same bits. Each is within one unit in
// the last place of the exact result, nearly always the correctly rounded float, and keeps the
// C library's values at zeros, infinities and NaN.

/// Sine of `x` radians; any finite `x`, huge ones included. NaN for an infinity or NaN.
float Sin(float x);
/// Cosine of `x` radians; any finite `x`. NaN for an infinity or NaN.
float Cos(float x);
/// Tangent of `x` radians; any finite `x`. NaN for an infinity or NaN.
float Tan(float x);
/// The angle of (x, y) from the +x axis, in [-pi, pi], with the C library's signed zeros and
/// infinities.
float Atan2(float y, float x);
/// e to the power `x`: +inf past the float range, 0 below it.
float Exp(float x);
/// `x` to the power `y`, with the C library's special cases (a negative base only for a whole `y`,
/// NaN otherwise).
float Pow(float x, float y);

/// A turn of the plane by `degrees` counter-clockwise (y up), its cosine and sine worked out once
/// for all the points it turns.
class Turn {
public:
    explicit Turn(float degrees);
    Vec2 operator()(Vec2 v) const { return {v.x * cos_ - v.y * sin_, v.x * sin_ + v.y * cos_}; }

private:
    float cos_, sin_;
};

}  // namespace gf
