/*
 * Fills a table with seeded random values once, then answers each query by blending the four
 * lattice values around the point. Nothing changes the table later, so equal seeds and periods
 * give equal noise. Both periods must be at least 1.
 */
#include "scene/art/Noise.h"

#include <cmath>

#include "scene/art/Rng.h"

namespace art {

Noise::Noise(uint64_t seed, int periodX, int periodY)
    : periodX_(periodX), periodY_(periodY), values_(size_t(periodX) * size_t(periodY)) {
    Rng rng(seed);
    for (float& v : values_) v = rng.Unit();
}

float Noise::At(float x, float y) const {
    const float fx = std::floor(x), fy = std::floor(y);
    // The remainder keeps its sign: with period 8, x = -0.5 gives cell -1, shifted to 7, whose
    // right neighbour wraps to 0.
    int x0 = int(fx) % periodX_, y0 = int(fy) % periodY_;
    if (x0 < 0) x0 += periodX_;
    if (y0 < 0) y0 += periodY_;
    const int x1 = x0 + 1 == periodX_ ? 0 : x0 + 1, y1 = y0 + 1 == periodY_ ? 0 : y0 + 1;
    const float* row0 = &values_[size_t(y0) * size_t(periodX_)];
    const float* row1 = &values_[size_t(y1) * size_t(periodX_)];
    // Quintic fade: no visible lattice creases in the shading that uses its slopes.
    const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float u = fade(x - fx), v = fade(y - fy);
    const float top = row0[x0] + (row0[x1] - row0[x0]) * u, bottom = row1[x0] + (row1[x1] - row1[x0]) * u;
    return top + (bottom - top) * v;
}

float Noise::Fractal(float x, float y, int octaves) const {
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += At(x, y) * amplitude;
        total += amplitude;
        x *= 2;
        y *= 2;
        amplitude *= 0.5f;
    }
    // Dividing by the summed weights (0.875 for three octaves) restores 0..1; octaves must be at
    // least 1.
    return sum / total;
}

}  // namespace art
