#pragma once

#include <cstdint>

namespace gf {

/// A small, seedable generator (PCG32) whose draws are the same on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t Next();
    /// Uniform in [min, max], both ends included.
    float Range(float min, float max);
    /// Uniform in [min, max), the upper end excluded; equal ends give that value.
    int Range(int min, int max);

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

/// The game's random numbers, seeded by the engine (`--seed`).
class Random {
public:
    static void Seed(uint64_t seed);
    /// Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    /// Uniform in [min, max), the upper end excluded; equal ends give that value.
    static int Range(int min, int max);
    /// Uniform in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }
    /// The generator behind these functions.
    static Rng& Generator();
    /// A separate generator for visual effects, so how many sparks fly never shifts the
    /// game's own sequence of draws.
    static Rng& Effects();
};

}  // namespace gf
