#include "scene/art/AsteroidArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/FloatMath.h"
#include "scene/art/Canvas.h"
#include "scene/art/Noise.h"
#include "scene/art/Palette.h"
#include "scene/art/Rng.h"

namespace art {

namespace {

constexpr int kSize = 128;
constexpr float kCentre = kSize * 0.5f;
constexpr float kMaxRadius = 60.0f;  // leaves the outer rows and columns clear
// One point every 9 degrees. The fastest wobble in the outline has 7 waves a turn, so it still
// gets more than five points per wave.
constexpr int kOutlinePoints = 40;

// The recipe for one kind. `aspect` is a divisor and must stay above zero; `craters` is an upper
// limit, since crowded candidates are dropped.
struct RockLook {
    Color dark, base, light;
    float aspect;     // short over long axis
    float roughness;  // outline wobble
    int craters;
    int emeraldClusters;
};

// Brown kinds 0-3, gray 4-7, brown with emeralds 8-9.
constexpr std::array<RockLook, kAsteroidKinds> kLooks = {{
    {Color::Hex(0x3A2518), Color::Hex(0x8A6446), Color::Hex(0xC99E70), 0.86f, 0.10f, 6, 0},
    {Color::Hex(0x3E1E12), Color::Hex(0x91583A), Color::Hex(0xD48A5C), 0.92f, 0.13f, 7, 0},
    {Color::Hex(0x44311E), Color::Hex(0x9C7B52), Color::Hex(0xD9B684), 0.80f, 0.09f, 5, 0},
    {Color::Hex(0x281910), Color::Hex(0x6E4A34), Color::Hex(0xAB7E5A), 0.95f, 0.12f, 8, 0},
    {Color::Hex(0x2B2E33), Color::Hex(0x7C8088), Color::Hex(0xC4C8CE), 0.88f, 0.10f, 6, 0},
    {Color::Hex(0x242A33), Color::Hex(0x6E7886), Color::Hex(0xB0BAC8), 0.82f, 0.12f, 7, 0},
    {Color::Hex(0x38383A), Color::Hex(0x98989A), Color::Hex(0xDADAD8), 0.93f, 0.09f, 5, 0},
    {Color::Hex(0x1C1E22), Color::Hex(0x5B5E66), Color::Hex(0x9DA1AA), 0.87f, 0.14f, 8, 0},
    {Color::Hex(0x35231A), Color::Hex(0x7E5C44), Color::Hex(0xBE9470), 0.90f, 0.11f, 5, 1},
    {Color::Hex(0x30201A), Color::Hex(0x76563F), Color::Hex(0xB48A68), 0.84f, 0.12f, 4, 2},
}};

// The outline's radius at `angle`, running smoothly through radii[i] at angle 2 pi i / n, and, if asked,
// its slope in radius per radian.
float BlobRadius(const std::vector<float>& radii, float angle, float* slope = nullptr) {
    const int n = int(radii.size());
    const float perRadian = float(n) / (2 * kPi);
    float u = angle * perRadian;
    // Wraps any angle into 0..n, negative ones too: with 40 radii, -pi/2 gives u = -10, the floor
    // is -1, and u becomes 30.
    u -= float(n) * std::floor(u / float(n));
    // Rounding can leave u equal to n for an angle just below zero. The limit then gives the last
    // segment with t = 1, which is radii[0], as it should be.
    const int i = std::min(int(u), n - 1);
    const float t = u - float(i);
    // Catmull-Rom through the neighbouring radii.
    const int before = i == 0 ? n - 1 : i - 1, after = i + 1 == n ? 0 : i + 1, next = after + 1 == n ? 0 : after + 1;
    const float p0 = radii[size_t(before)], p1 = radii[size_t(i)], p2 = radii[size_t(after)], p3 = radii[size_t(next)];
    // Tangents are half the difference between a point's two neighbours. Adjoining segments share
    // them, so the slope has no jump at a point.
    const float m1 = (p2 - p0) * 0.5f, m2 = (p3 - p1) * 0.5f;
    const float t2 = t * t, t3 = t2 * t;
    // The derivative of the returned polynomial by t, multiplied by segments per radian to turn it
    // into a slope by angle.
    if (slope)
        *slope = ((6 * t2 - 6 * t) * p1 + (3 * t2 - 4 * t + 1) * m1 + (-6 * t2 + 6 * t) * p2 + (3 * t2 - 2 * t) * m2) *
                 perRadian;
    return (2 * t3 - 3 * t2 + 1) * p1 + (t3 - 2 * t2 + t) * m1 + (-2 * t3 + 3 * t2) * p2 + (t3 - t2) * m2;
}

std::vector<float> Outline(Rng& rng, const RockLook& look) {
    std::array<float, 8> amplitude{}, phase{};
    for (size_t k = 2; k < amplitude.size(); ++k) {
        amplitude[k] = look.roughness * rng.Range(0.4f, 1.3f) / gf::Pow(float(k), 1.1f);
        phase[k] = rng.Range(0, 2 * kPi);
    }
    const float tilt = rng.Range(0, kPi);
    std::vector<float> radii(kOutlinePoints);
    for (int i = 0; i < kOutlinePoints; ++i) {
        const float a = 2 * kPi * float(i) / kOutlinePoints;
        float r = 1;
        for (size_t k = 2; k < amplitude.size(); ++k) r += amplitude[k] * gf::Cos(float(k) * a + phase[k]);
        // Elongate along a random axis.
        const float u = gf::Cos(a - tilt), v = gf::Sin(a - tilt) / look.aspect;
        radii[size_t(i)] = r / std::sqrt(u * u + v * v);
    }
    // A few flat chips, where the rock broke off.
    const int chips = rng.Int(2, 4);
    for (int j = 0; j < chips; ++j) {
        const float normal = rng.Range(0, 2 * kPi), depth = rng.Range(0.86f, 0.94f);
        for (int i = 0; i < kOutlinePoints; ++i) {
            const float cs = gf::Cos(2 * kPi * float(i) / kOutlinePoints - normal);
            if (cs > 0.2f) radii[size_t(i)] = std::min(radii[size_t(i)], depth / cs);
        }
    }
    const float peak = *std::max_element(radii.begin(), radii.end());
    for (float& r : radii) r *= kMaxRadius / peak * 0.97f;  // Catmull-Rom may overshoot a little
    return radii;
}

// Position and radius are in pixels of the picture; depth is in the height field's units, where
// the dome rises to 52.
struct Crater {
    float x, y, radius, depth;
};

// Draws the rock pixel by pixel: coverage from the outline, colour from a lit height field.
void DrawRock(Canvas& c, const std::vector<float>& radii, const std::vector<Crater>& craters, const RockLook& look,
              uint64_t seed) {
    const Noise bumps(seed, 64, 64);
    const Noise tint(seed ^ 0x5151u, 16, 16);
    // Where each pixel lies between the centre (0) and the outline (1), and how much of it the rock covers.
    std::vector<float> depth(size_t(kSize) * kSize), coverage(size_t(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = float(x) + 0.5f - kCentre, dy = float(y) + 0.5f - kCentre;
            const float dist = Length(dx, dy);
            float slope = 0;
            const float r = BlobRadius(radii, gf::Atan2(dy, dx), &slope);
            // The radial gap, corrected by the outline's slant towards the true distance.
            const float relative = slope / r;
            const size_t i = size_t(y) * kSize + size_t(x);
            depth[i] = dist / r;
            coverage[i] = std::clamp(0.5f - (dist - r) / std::sqrt(1 + relative * relative), 0.0f, 1.0f);
        }
    // Height field: a flattened dome over the outline, bowls with raised rims, rough grain. Only the
    // rock and a rim around it are needed.
    std::vector<float> height(size_t(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const size_t i = size_t(y) * kSize + size_t(x);
            if (depth[i] > 1.1f) continue;
            const float t = std::min(depth[i], 1.0f);
            float h = std::sqrt(1 - t * t) * 52.0f;
            for (const Crater& cr : craters) {
                const float cx = float(x) - cr.x, cy = float(y) - cr.y;
                if (cx * cx + cy * cy >= cr.radius * cr.radius * 2.25f) continue;
                const float d = Length(cx, cy) / cr.radius;
                // A bowl with a raised rim, smooth everywhere so no ring shows.
                const float rim = std::max(0.0f, 1 - (d - 1) * (d - 1) * 4);
                h += cr.depth * ((d < 1 ? d * d - 1 : 0) + 0.45f * rim * rim);
            }
            h += (bumps.Fractal(float(x) / 14, float(y) / 14, 3) - 0.5f) * 12.0f;
            height[i] = h;
        }
    const auto at = [&](int x, int y) {
        return height[size_t(std::clamp(y, 0, kSize - 1)) * kSize + size_t(std::clamp(x, 0, kSize - 1))];
    };
    const float lx = -0.55f, ly = -0.65f, lz = 0.52f;  // towards the light, upper left
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const size_t i = size_t(y) * kSize + size_t(x);
            if (coverage[i] <= 0) continue;
            const float gx = (at(x + 1, y) - at(x - 1, y)) * 0.5f, gy = (at(x, y + 1) - at(x, y - 1)) * 0.5f;
            const float diffuse = std::max(0.0f, (-gx * lx - gy * ly + lz) / std::sqrt(gx * gx + gy * gy + 1));
            const float t = std::min(depth[i], 1.0f);
            const float lit = std::clamp((0.1f + diffuse * 0.95f) * (1 - 0.3f * t * t * t * t), 0.0f, 1.25f);
            const Color rock = Mix(look.base, look.light, tint.At(float(x) / 16, float(y) / 16) * 0.6f - 0.1f);
            const Color shaded =
                lit < 0.75f ? Mix(look.dark, rock, lit / 0.75f) : Mix(rock, look.light, (lit - 0.75f) / 0.5f);
            c.Set(x, y, shaded.WithAlpha(coverage[i]));
        }
}

void DrawCrystal(Canvas& c, Point root, float angle, float length, float width) {
    namespace p = palette;
    const float ux = gf::Cos(angle), uy = gf::Sin(angle), vx = -uy, vy = ux;
    const auto at = [&](float along, float across) {
        return Point{root.x + ux * along + vx * across, root.y + uy * along + vy * across};
    };
    const float w = width * 0.5f;
    // A six-sided prism with a pointed tip: a light face towards the light, a dark face away from it.
    c.FillPolygon({at(0, -w), at(length * 0.72f, -w), at(length, 0), at(length * 0.72f, w), at(0, w)},
                  p::kEmeraldDeep);
    c.FillPolygon({at(0, -w * 0.75f), at(length * 0.7f, -w * 0.75f), at(length * 0.95f, 0), at(0, 0)},
                  vy < 0 ? p::kEmeraldLight : p::kEmerald);
    c.FillPolygon({at(0, 0), at(length * 0.95f, 0), at(length * 0.7f, w * 0.75f), at(0, w * 0.75f)},
                  vy < 0 ? p::kEmeraldDark : p::kEmerald);
    c.DrawLine(at(length * 0.1f, -w * 0.2f), at(length * 0.65f, -w * 0.2f), 1.2f, Color{1, 1, 1, 0.55f});
}

void DrawEmeraldCluster(Canvas& c, Rng& rng, float spot, float distance) {
    namespace p = palette;
    const Point centre{kCentre + gf::Cos(spot) * distance, kCentre + gf::Sin(spot) * distance};
    c.SetBlend(Blend::Atop);
    c.Glow(centre, 38, p::kEmerald.WithAlpha(0.5f), 1.6f);
    c.SetBlend(Blend::Over);
    c.FillEllipse(centre, 11, 8, spot, p::kEmeraldDeep.WithAlpha(0.85f));
    // Crystals fan out from a socket, pointing away from the rock's centre.
    const int count = rng.Int(3, 5);
    for (int i = 0; i < count; ++i) {
        const float angle = spot + (float(i) - float(count - 1) * 0.5f) * 0.62f + rng.Range(-0.12f, 0.12f);
        const Point root{centre.x + rng.Range(-3, 3), centre.y + rng.Range(-3, 3)};
        const float size = i == count / 2 ? 1.2f : 1.0f;
        // Drawn one after the other: the order in which a call's arguments are worked out is
        // the compiler's choice, and GCC and Clang choose differently.
        const float width = rng.Range(11, 13) * size, length = rng.Range(24, 30) * size;
        DrawCrystal(c, root, angle, length, width);
    }
    c.SetBlend(Blend::Add);
    c.Glow({centre.x + gf::Cos(spot) * 14, centre.y + gf::Sin(spot) * 14}, 7, Color{1, 1, 1, 0.7f}, 2.5f);
    c.SetBlend(Blend::Over);
}

}  // namespace

gf::Image Asteroid(int kind) {
    const RockLook& look = kLooks[size_t(std::clamp(kind, 0, kAsteroidKinds - 1))];
    const uint64_t seed = 0xA57E401D00ull + uint64_t(kind) * 7919u;
    Rng rng(seed);
    const std::vector<float> radii = Outline(rng, look);
    std::vector<Crater> craters;
    for (int tries = 0; tries < 40 && int(craters.size()) < look.craters; ++tries) {
        const float a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Unit()) * 0.72f;
        const float r = BlobRadius(radii, a) * d;
        const Crater next{kCentre + gf::Cos(a) * r, kCentre + gf::Sin(a) * r, rng.Range(5, 16), rng.Range(4, 8)};
        // Overlaps are allowed but not pile-ups.
        const bool crowded = std::any_of(craters.begin(), craters.end(), [&](const Crater& o) {
            return Length(o.x - next.x, o.y - next.y) < (o.radius + next.radius) * 0.9f;
        });
        if (!crowded) craters.push_back(next);
    }
    Canvas c(kSize, kSize);
    DrawRock(c, radii, craters, look, seed);
    const float spot = rng.Range(0, 2 * kPi);
    for (int i = 0; i < look.emeraldClusters; ++i)
        DrawEmeraldCluster(c, rng, spot + float(i) * 2.4f, i == 0 ? 18.0f : 26.0f);
    return c.Take();
}

}  // namespace art
