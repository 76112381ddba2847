#pragma once

#include <cstdint>

namespace art {

/// SplitMix64: tiny, fast and the same on every platform, so generated art and sound never change
/// between runs or machines (std::rand and the standard distributions give no such promise).
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1), from the top 24 bits so every value is exact in a float.
    float Unit() { return float(Next() >> 40) * (1.0f / 16777216.0f); }
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    /// Uniform integer in [lo, hi); hi must exceed lo.
    int Int(int lo, int hi) { return lo + int(Next() % uint64_t(hi - lo)); }

private:
    uint64_t state_;
};

}  // namespace art
