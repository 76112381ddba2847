#pragma once

#include <cmath>

namespace art {

constexpr float kPi = 3.14159265358979f;

struct Point {
    float x = 0, y = 0;
};

/// An axis-aligned box, in pixels.
struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

/// Length of (x, y). std::hypot guards against overflow and is several times slower; the drawing code
/// measures a few hundred pixels at most and calls this for every pixel it touches.
inline float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace art
