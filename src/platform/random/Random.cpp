#include "platform/random/Random.h"

#include <algorithm>

namespace gf {

void Rng::Seed(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    Next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    Next();
}

uint32_t Rng::Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rot = uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Rng::Range(float min, float max) {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both ends reachable.
    const float u = float(Next() >> 8) / float((1u << 24) - 1u);
    // Rounding can carry min + (max - min) * u a hair past max; the range is closed.
    return std::clamp(min + (max - min) * u, std::min(min, max), std::max(min, max));
}

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    const uint32_t span = uint32_t(int64_t(max) - int64_t(min));
    // Reject the top sliver so every value is equally likely.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t r;
    do r = Next();
    while (r >= limit);
    return int(int64_t(min) + int64_t(r % span));
}

Rng& Random::Generator() {
    static Rng rng;
    return rng;
}
Rng& Random::Effects() {
    static Rng rng;
    return rng;
}
void Random::Seed(uint64_t seed) {
    Generator().Seed(seed);
    Effects().Seed(seed ^ 0x9e3779b97f4a7c15ULL);
}
float Random::Range(float min, float max) { return Generator().Range(min, max); }
int Random::Range(int min, int max) { return Generator().Range(min, max); }

}  // namespace gf
