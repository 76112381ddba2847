/*
 * Reads a picture's dimensions from the first 24 bytes of its file, without decoding any pixels.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

struct PngSize {
    bool isPng = false;
    uint32_t width = 0, height = 0;
};

/// The size from a PNG's header chunk, which always comes first.
inline PngSize ReadPngSize(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::array<unsigned char, 24> h{};
    // An unopenable file or one under 24 bytes yields isPng false and size 0 x 0.
    if (!f.read(reinterpret_cast<char*>(h.data()), h.size())) return {};
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngSize s;
    s.isPng = std::equal(std::begin(kSignature), std::end(kSignature), h.begin()) && h[12] == 'I' && h[13] == 'H' &&
              h[14] == 'D' && h[15] == 'R';
    // Big-endian: bytes 00 00 01 2C give 256 + 44 = 300.
    auto be = [&](int at) { return uint32_t(h[size_t(at)]) << 24 | uint32_t(h[size_t(at) + 1]) << 16 | uint32_t(h[size_t(at) + 2]) << 8 | h[size_t(at) + 3]; };
    // Filled in even when isPng is false, so check that flag first.
    s.width = be(16);
    s.height = be(20);
    return s;
}
