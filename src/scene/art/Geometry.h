#pragma once

#include <cmath>

namespace art {

struct Point {
    float x = 0, y = 0;
};

/// Length of (x, y). std::hypot guards against overflow and is several times slower; the drawing code
/// measures a few hundred pixels at most and calls this for every pixel it touches.
inline float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace art
