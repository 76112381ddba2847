#pragma once

#include <algorithm>
#include <cstdint>

namespace gf {

/// A colour channel of 0..1 as the byte SDL's colours and modulations take, rounded.
inline uint8_t Channel(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace gf
