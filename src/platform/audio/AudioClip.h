#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gf {

/// A sound held in memory: mono signed 16-bit samples at `kSampleRate`.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::vector<int16_t> samples;

    float Seconds() const { return float(samples.size()) / float(kSampleRate); }
};

}  // namespace gf
