#pragma once

#include <cstdint>
#include <vector>

namespace art {

/// Smooth value noise on a lattice that repeats every periodX by periodY cells, so pictures made from it
/// tile seamlessly when one picture spans whole periods. Octaves of Fractal() keep the same period.
class Noise {
public:
    Noise(uint64_t seed, int periodX, int periodY);

    /// Noise at (x, y) in lattice cells, 0..1.
    float At(float x, float y) const;
    /// Sum of `octaves` layers, each twice as fine and half as strong; about 0..1.
    float Fractal(float x, float y, int octaves) const;

private:
    int periodX_, periodY_;
    std::vector<float> values_;
};

}  // namespace art
