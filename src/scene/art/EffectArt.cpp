#include "scene/art/EffectArt.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FloatMath.h"
#include "scene/art/Canvas.h"
#include "scene/art/Noise.h"
#include "scene/art/Palette.h"

namespace art {

namespace p = palette;

gf::Image Spark() {
    Canvas c(16, 16);
    c.SetBlend(Blend::Add);
    c.Glow({8, 8}, 7.5f, Color{1, 0.97f, 0.9f, 0.9f}, 1.6f);
    c.Glow({8, 8}, 3.5f, Color{1, 1, 1, 1}, 1.2f);
    return c.Take();
}

gf::Image Smoke() {
    Canvas c(32, 32);
    const Noise noise(0x5E0CEull, 8, 8);
    // Alpha from a noisy disc: dense in the middle, torn at the rim, zero at the picture's edge.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = float(x) + 0.5f - 16, dy = float(y) + 0.5f - 16;
            const float t = Length(dx, dy) / 15.0f;
            const float n = noise.Fractal(float(x) / 11, float(y) / 11, 3);
            const float a = std::clamp((1 - t) * 1.6f - 0.25f + (n - 0.5f) * 0.9f, 0.0f, 1.0f) * 0.85f;
            if (t < 1 && a > 0) {
                const float shade = 0.72f + 0.25f * n - 0.12f * dy / 16;  // lighter towards the top
                c.Set(x, y, {shade, shade, shade * 1.02f, a});
            }
        }
    return c.Take();
}

gf::Image LaserBeam() {
    Canvas c(64, 16);
    // Built from columns so both ends match exactly when tiled.
    for (int y = 0; y < 16; ++y) {
        const float d = std::abs(float(y) + 0.5f - 8) / 8;
        // Gaussian glow and core, cut to zero at the strip's top and bottom rows.
        const float glow = gf::Exp(-d * d * 5) * std::clamp((0.92f - d) * 5, 0.0f, 1.0f);
        const float core = gf::Exp(-d * d * 40);
        const Color color = Mix(p::kCyan, Color{1, 1, 1, 1}, core);
        for (int x = 0; x < 64; ++x) {
            // A faint ripple along the beam, whole periods per tile.
            const float ripple = 0.9f + 0.1f * gf::Sin(float(x) / 64 * 2 * kPi * 4);
            c.Set(x, y, color.WithAlpha(std::min(1.0f, glow * ripple + core)));
        }
    }
    return c.Take();
}

gf::Image LaserHit() {
    Canvas c(48, 48);
    c.SetBlend(Blend::Add);
    c.Glow({24, 24}, 23, p::kCyan.WithAlpha(0.8f), 1.6f);
    c.SetFeather(3);
    c.FillEllipse({24, 24}, 20, 2.5f, 0, p::kCyanLight.WithAlpha(0.9f));
    c.FillEllipse({24, 24}, 2.5f, 14, 0, p::kCyanLight.WithAlpha(0.7f));
    c.SetFeather(1);
    c.Glow({24, 24}, 8, Color{1, 1, 1, 1}, 1.3f);
    return c.Take();
}

gf::Image BulletHalo(Color color) {
    Canvas c(96, 36);
    c.SetBlend(Blend::Add);
    c.SetFeather(10);
    c.FillEllipse({48, 18}, 36, 9, 0, color.WithAlpha(0.45f));
    c.SetFeather(4);
    c.FillEllipse({52, 18}, 26, 4, 0, color.WithAlpha(0.55f));
    return c.Take();
}

gf::Image EdgeFlash() {
    gf::Image image(390, 216);
    const Color red = p::kWarning;
    const float cx = float(image.width) * 0.5f, cy = float(image.height) * 0.5f;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Distance from the nearer edge, as a fraction of the way to the centre; the red
            // falls off fast, so the middle of the field stays clear.
            const float ex = 1 - std::abs(float(x) + 0.5f - cx) / cx, ey = 1 - std::abs(float(y) + 0.5f - cy) / cy;
            const float edge = std::min(ex * 1.8f, ey);
            const float a = gf::Pow(std::clamp(1 - edge * 3.2f, 0.0f, 1.0f), 1.6f) * 0.8f;
            image.At(x, y) = gf::Image::Rgba(uint8_t(red.r * 255), uint8_t(red.g * 255), uint8_t(red.b * 255),
                                            uint8_t(a * 255 + 0.5f));
        }
    return image;
}

}  // namespace art
