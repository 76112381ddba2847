#pragma once

#include <cstdint>

namespace art {

/// A paint colour with straight (not premultiplied) alpha, each channel 0..1, as stored in gf::Image.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// 0xRRGGBB plus an alpha, the way the palette is written.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
                alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brightness times k, alpha kept; the result may exceed 1 and is clamped when stored.
    constexpr Color Scaled(float k) const { return {r * k, g * k, b * k, a}; }
};

/// Straight interpolation of every channel: t = 0 gives `from`, t = 1 gives `to`.
constexpr Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace art
