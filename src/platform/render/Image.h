#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gf {

/// An RGBA picture in memory, row 0 at the top. Pixels are packed as 0xAARRGGBB, the layout every
/// SDL renderer holds natively, so a picture is uploaded as it was drawn, with no conversion.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    uint32_t& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    static uint8_t Alpha(uint32_t p) { return uint8_t(p >> 24); }
    static uint8_t Red(uint32_t p) { return uint8_t(p >> 16); }
    static uint8_t Green(uint32_t p) { return uint8_t(p >> 8); }
    static uint8_t Blue(uint32_t p) { return uint8_t(p); }
    static uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }
};

}  // namespace gf
