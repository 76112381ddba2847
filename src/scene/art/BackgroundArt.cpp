#include "scene/art/BackgroundArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scene/art/Canvas.h"
#include "scene/art/Noise.h"
#include "scene/art/Palette.h"
#include "scene/art/Rng.h"
#include "scene/art/StampPacker.h"

namespace art {

namespace p = palette;

namespace {

constexpr int kNebulaStep = 10;  // the nebula is smooth, so it is computed on a grid ten times coarser
constexpr int kGridW = kFieldWidth / kNebulaStep, kGridH = kFieldHeight / kNebulaStep;
constexpr int kFarScale = kFieldWidth / kFarWidth;  // field units per pixel of the far layer
constexpr int kFarStep = kNebulaStep / kFarScale;   // far-layer pixels per nebula grid cell

struct Tint {
    float r, g, b;
};

// Nebula colour added over the gradient, on the coarse grid; wraps in both directions.
std::vector<Tint> NebulaGrid() {
    const Noise violet(0x4E8A1Aull, 6, 4), teal(0x7EA10ull, 5, 3);
    std::vector<Tint> grid(size_t(kGridW) * kGridH);
    for (int y = 0; y < kGridH; ++y)
        for (int x = 0; x < kGridW; ++x) {
            const float u = float(x) / kGridW, v = float(y) / kGridH;
            const float a = std::clamp((violet.Fractal(u * 6, v * 4, 4) - 0.42f) * 2.6f, 0.0f, 1.0f);
            const float b = std::clamp((teal.Fractal(u * 5, v * 3, 4) - 0.47f) * 2.8f, 0.0f, 1.0f);
            const float wa = a * a * 0.38f, wb = b * b * 0.26f;
            grid[size_t(y) * kGridW + size_t(x)] = {p::kNebulaViolet.r * wa + p::kNebulaTeal.r * wb,
                                                     p::kNebulaViolet.g * wa + p::kNebulaTeal.g * wb,
                                                     p::kNebulaViolet.b * wa + p::kNebulaTeal.b * wb};
        }
    return grid;
}

// Draws a star, repeated across the edges it is near so the layer tiles without seams.
template <class Draw>
void Wrapped(float x, float y, float reach, Draw draw, int width = kFieldWidth, int height = kFieldHeight) {
    for (float ox : {-float(width), 0.0f, float(width)})
        for (float oy : {-float(height), 0.0f, float(height)}) {
            const float px = x + ox, py = y + oy;
            if (px + reach >= 0 && px - reach <= float(width) && py + reach >= 0 && py - reach <= float(height))
                draw(Point{px, py});
        }
}

// Adds a star of a layer that repeats one above the other, with its copy across the top or bottom
// edge it is near. Side by side no copy is needed: stamps are not cut at the layer's edges, so the
// layer's own copy beside it carries the star on.
template <class Draw>
void AddWrappedUpright(StampPacker& stamps, Point at, float reach, Draw draw) {
    for (float oy : {-float(kFieldHeight), 0.0f, float(kFieldHeight)})
        if (at.y + oy + reach >= 0 && at.y + oy - reach <= float(kFieldHeight)) stamps.Add({at.x, at.y + oy}, reach, draw);
}

Color StarColour(Rng& rng) {
    const float pick = rng.Unit();
    return pick < 0.6f ? p::kStarWhite : pick < 0.85f ? p::kStarBlue : p::kStarWarm;
}

}  // namespace

gf::Image BackgroundFar() {
    const std::vector<Tint> nebula = NebulaGrid();
    // Upsampled with bilinear weights; the columns' grid cells and weights are the same on every row.
    std::vector<int> left(kFarWidth), right(kFarWidth);
    std::vector<float> weight(kFarWidth);
    for (int x = 0; x < kFarWidth; ++x) {
        const float gx = (float(x) + 0.5f) / kFarStep - 0.5f;
        const int x0 = int(std::floor(gx));
        left[size_t(x)] = (x0 + kGridW) % kGridW;
        right[size_t(x)] = (x0 + 1) % kGridW;
        weight[size_t(x)] = gx - float(x0);
    }
    // Half a step of dither keeps the dark gradient free of bands.
    std::vector<float> dither(64 * 64);
    Rng rng(0xD17E4ull);
    for (float& d : dither) d = (rng.Unit() - 0.5f) / 255.0f;
    gf::Image image(kFarWidth, kFarHeight);
    std::vector<Tint> row(kGridW);
    const auto byte = [](float value) { return uint8_t(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    for (int y = 0; y < kFarHeight; ++y) {
        const float v = (float(y) + 0.5f) / kFarHeight;
        const Color sky = v < 0.55f ? Mix(p::kSpaceTop, p::kSpaceMid, v / 0.55f)
                                    : Mix(p::kSpaceMid, p::kSpaceBottom, (v - 0.55f) / 0.45f);
        const float gy = (float(y) + 0.5f) / kFarStep - 0.5f;
        const int y0 = int(std::floor(gy));
        const float fy = gy - float(y0);
        const Tint* top = &nebula[size_t((y0 + kGridH) % kGridH) * kGridW];
        const Tint* bottom = &nebula[size_t((y0 + 1) % kGridH) * kGridW];
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = {sky.r + top[i].r + (bottom[i].r - top[i].r) * fy, sky.g + top[i].g + (bottom[i].g - top[i].g) * fy,
                      sky.b + top[i].b + (bottom[i].b - top[i].b) * fy};
        const float* noise = &dither[size_t(y & 63) * 64];
        for (int x = 0; x < kFarWidth; ++x) {
            const Tint& a = row[size_t(left[size_t(x)])];
            const Tint& b = row[size_t(right[size_t(x)])];
            const float f = weight[size_t(x)], n = noise[x & 63];
            image.At(x, y) = gf::Image::Rgba(byte(a.r + (b.r - a.r) * f + n), byte(a.g + (b.g - a.g) * f + n),
                                             byte(a.b + (b.b - a.b) * f + n));
        }
    }
    Canvas canvas(std::move(image));
    // Placed in field units, drawn in the layer's own pixels.
    Rng stars(0xFA5ull);
    for (int i = 0; i < 700; ++i) {
        const float x = stars.Range(0, kFieldWidth) / kFarScale, y = stars.Range(0, kFieldHeight) / kFarScale;
        const float r = stars.Range(0.4f, 0.8f) / kFarScale;
        const Color color = StarColour(stars).WithAlpha(stars.Range(0.25f, 0.6f));
        Wrapped(x, y, 2, [&](Point at) { canvas.FillCircle(at, r, color); }, kFarWidth, kFarHeight);
    }
    return canvas.Take();
}

gf::StampSheet StarsMid() {
    StampPacker stamps(kFieldWidth, kFieldHeight);
    Rng rng(0x312Dull);
    for (int i = 0; i < 320; ++i) {
        const float x = rng.Range(0, kFieldWidth), y = rng.Range(0, kFieldHeight);
        const float r = rng.Range(0.7f, 1.4f);
        const Color color = StarColour(rng).WithAlpha(rng.Range(0.5f, 0.95f));
        AddWrappedUpright(stamps, {x, y}, r * 3 + 1, [&](Canvas& canvas, Point at) {
            canvas.Glow(at, r * 3, color.WithAlpha(color.a * 0.35f), 2);
            canvas.FillCircle(at, r, color);
        });
    }
    return stamps.Pack();
}

gf::StampSheet StarsNear() {
    StampPacker stamps(kFieldWidth, kFieldHeight);
    Rng rng(0x4EA2ull);
    for (int i = 0; i < 70; ++i) {
        const float x = rng.Range(0, kFieldWidth), y = rng.Range(0, kFieldHeight);
        const float r = rng.Range(1.2f, 2.2f);
        const Color color = StarColour(rng);
        const bool flare = i % 8 == 0;
        AddWrappedUpright(stamps, {x, y}, flare ? r * 10 + 2 : r * 5 + 1, [&](Canvas& canvas, Point at) {
            canvas.SetBlend(Blend::Add);
            canvas.Glow(at, r * 5, color.WithAlpha(0.45f), 2.2f);
            if (flare) {
                canvas.SetFeather(2);
                canvas.FillEllipse(at, r * 10, 0.8f, 0, color.WithAlpha(0.6f));
                canvas.FillEllipse(at, 0.8f, r * 7, 0, color.WithAlpha(0.5f));
                canvas.SetFeather(1);
            }
            canvas.SetBlend(Blend::Over);
            canvas.FillCircle(at, r, Color{1, 1, 1, 1});
        });
    }
    return stamps.Pack();
}

}  // namespace art
