#include "platform/sdl/TurnedBlit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gf {

namespace {

// Source positions step along a row in 16.16 fixed point: exact enough for any picture the
// game draws (a few thousand pixels at most) and an add a pixel.
constexpr double kOne = 65536.0;
// Pictures up to this many pixels are fetched into the cache before a turned walk through them.
constexpr long kPrefetchPixels = 256 * 256;

// A tinted pixel over a target pixel as SDL's blitters blend one: modulated, premultiplied,
// then over.
[[gnu::always_inline]] inline uint32_t OverTinted(uint32_t s, uint32_t d, TurnedBlit::Mods m) {
    uint32_t a = s >> 24, r = (s >> 16) & 0xFF, g = (s >> 8) & 0xFF, b = s & 0xFF;
    r = r * m.r / 255;
    g = g * m.g / 255;
    b = b * m.b / 255;
    a = a * m.a / 255;
    if (a == 255) return 0xFF000000u | r << 16 | g << 8 | b;
    r = r * a / 255;
    g = g * a / 255;
    b = b * a / 255;
    const uint32_t keep = 255 - a;
    const uint32_t dr = r + keep * ((d >> 16) & 0xFF) / 255, dg = g + keep * ((d >> 8) & 0xFF) / 255,
                   db = b + keep * (d & 0xFF) / 255, da = a + keep * (d >> 24) / 255;
    return da << 24 | dr << 16 | dg << 8 | db;
}

// An untinted pixel over a target pixel as SDL's own fast blitter blends it: red and blue
// side by side in one word, in 256ths rather than 255ths.
[[gnu::always_inline]] inline uint32_t Over(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    const uint32_t rb = ((d & 0xFF00FFu) + (((s & 0xFF00FFu) - (d & 0xFF00FFu)) * a >> 8)) & 0xFF00FFu;
    const uint32_t g = ((d & 0xFF00u) + (((s & 0xFF00u) - (d & 0xFF00u)) * a >> 8)) & 0xFF00u;
    const uint32_t da = a + ((d >> 24) * (a ^ 0xFFu) >> 8);
    return rb | g | da << 24;
}

// One row's run of target pixels, every one of which lands inside the source.
template <bool Blend, bool Modulate>
void Row(const TurnedBlit::Source& src, uint32_t* out, int count, int32_t u, int32_t v, int32_t du, int32_t dv,
         TurnedBlit::Mods m) {
    // Locals, so that the stores are not taken to change them; inside the run u and v are
    // never negative.
    const uint32_t* pixels = src.pixels;
    const size_t pitch = size_t(src.pitch);
    auto uu = uint32_t(u), vv = uint32_t(v);
    const auto duu = uint32_t(du), dvv = uint32_t(dv);
    for (int i = 0; i < count; ++i, uu += duu, vv += dvv) {
        const uint32_t sp = pixels[(vv >> 16) * pitch + (uu >> 16)];
        if constexpr (!Blend) {
            out[i] = Modulate ? OverTinted(sp | 0xFF000000u, 0, m) : sp;
        } else if (!Modulate && sp >= 0xFF000000u) {
            out[i] = sp;
        } else if (sp >> 24) {
            out[i] = Modulate ? OverTinted(sp, out[i], m) : Over(sp, out[i]);
        }
    }
}

// Whole-number rounding without a call into the maths library: rows are many and short.
inline int Floor(double x) {
    const int i = int(x);
    return i - (x < double(i));
}
inline int Ceil(double x) {
    const int i = int(x);
    return i + (x > double(i));
}

// Two sides of the picture along a row: x where `at + x * slope` lies in [from, to).
struct Bound {
    double inverse, from, to;
    Bound(double slope, double from, double to) : inverse(std::fabs(slope) < 1e-12 ? 0 : 1 / slope), from(from), to(to) {}
    // Narrows [lo, hi) to that x; empty when there is none.
    void Narrow(double at, double& lo, double& hi) const {
        if (inverse == 0) {
            if (at < from || at >= to) hi = lo;
            return;
        }
        const double t0 = (from - at) * inverse, t1 = (to - at) * inverse;
        lo = std::max(lo, std::min(t0, t1));
        hi = std::min(hi, std::max(t0, t1));
    }
};

}  // namespace

TurnedBlit::Extent TurnedBlit::ExtentOf(const uint32_t* argb, int width, int height) {
    Extent e{width, -1, height, -1, width + height, -1, width, -height};
    // On a row, x + y and x - y are least at its first visible pixel and greatest at its last:
    // only the two ends of each row are looked for (at once, on an opaque picture).
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = argb + size_t(y) * size_t(width);
        int first = 0;
        while (first < width && (row[first] >> 24) == 0) ++first;
        if (first == width) continue;
        int last = width - 1;
        while ((row[last] >> 24) == 0) --last;
        e.minX = std::min(e.minX, first), e.maxX = std::max(e.maxX, last);
        e.minY = std::min(e.minY, y), e.maxY = y;
        e.minSum = std::min(e.minSum, first + y), e.maxSum = std::max(e.maxSum, last + y);
        e.minDiff = std::min(e.minDiff, first - y), e.maxDiff = std::max(e.maxDiff, last - y);
    }
    return e;
}

void TurnedBlit::Draw(const Source& src, const Target& dst, const Place& p, Mods mods, bool blend) {
    if (!src.pixels || !dst.pixels || src.width <= 0 || src.height <= 0 || p.w <= 0 || p.h <= 0) return;
    // A place that is not a number (a position gone wrong in the game's arithmetic) draws nothing.
    for (const double v : {double(p.x), double(p.y), double(p.w), double(p.h), double(p.pivotX), double(p.pivotY), p.degrees})
        if (!std::isfinite(v)) return;
    const double rad = p.degrees * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const double px = double(p.x) + p.pivotX, py = double(p.y) + p.pivotY;  // the pivot in the target

    // The rows the turned rectangle reaches, inside the clip.
    double top = py, bottom = py;
    for (const double cx : {0.0, double(p.w)})
        for (const double cy : {0.0, double(p.h)}) {
            const double ty = py + (cx - p.pivotX) * s + (cy - p.pivotY) * c;
            top = std::min(top, ty);
            bottom = std::max(bottom, ty);
        }
    // Held to the clip before they become ints: a place far off the target lies beyond any int.
    const double clipTop = dst.clipY - 1.0, clipBottom = double(dst.clipY) + dst.clipH + 1.0;
    const int y0 = std::max(dst.clipY, Floor(std::clamp(top, clipTop, clipBottom)));
    const int y1 = std::min(dst.clipY + dst.clipH, Ceil(std::clamp(bottom, clipTop, clipBottom)));

    // The source position of a target pixel's centre is linear in its x and y: turned back
    // about the pivot, scaled from the drawn size to the picture's, then flipped.
    const double kx = src.width / double(p.w), ky = src.height / double(p.h);
    double ux = c * kx, uy = s * kx, uc = (-px * c - py * s + p.pivotX) * kx;
    double vx = -s * ky, vy = c * ky, vc = (px * s - py * c + p.pivotY) * ky;
    if (p.flipX) ux = -ux, uy = -uy, uc = src.width - uc;
    if (p.flipY) vx = -vx, vy = -vy, vc = src.height - vc;

    const bool modulate = (mods.r & mods.g & mods.b & mods.a) != 255;
    // A sample at (u, v) lands in pixel (floor u, floor v): between the extent's lines, widened
    // by the pixel's own size.
    const Extent e = src.extent ? *src.extent
                                : Extent{0, src.width - 1, 0, src.height - 1, 0, src.width + src.height - 2, 1 - src.height, src.width - 1};
    if (e.minX > e.maxX) return;  // nothing visible
    const Bound columns(ux, e.minX, e.maxX + 1), rows(vx, e.minY, e.maxY + 1);
    // A turned walk through the picture defeats the processor's own prefetching, and one
    // picture of many is seldom in the cache: ask for a sprite's visible rows up front (a
    // cache line holds 16 pixels).
    if (long(e.maxX - e.minX + 1) * (e.maxY - e.minY + 1) <= kPrefetchPixels)
        for (int y = e.minY; y <= e.maxY; ++y)
            for (int x = e.minX & ~15; x <= e.maxX; x += 16) __builtin_prefetch(src.pixels + size_t(y) * size_t(src.pitch) + size_t(x));
    const Bound sums(ux + vx, e.minSum, e.maxSum + 2), diffs(ux - vx, e.minDiff - 1, e.maxDiff + 1);
    const auto du = int32_t(Floor(ux * kOne + 0.5)), dv = int32_t(Floor(vx * kOne + 0.5));
    for (int y = y0; y < y1; ++y) {
        const double fy = y + 0.5;
        const double u0 = uc + uy * fy + ux * 0.5, v0 = vc + vy * fy + vx * 0.5;  // at x = 0
        double lo = dst.clipX, hi = double(dst.clipX) + dst.clipW;
        columns.Narrow(u0, lo, hi);
        rows.Narrow(v0, lo, hi);
        sums.Narrow(u0 + v0, lo, hi);
        diffs.Narrow(u0 - v0, lo, hi);
        if (!(lo < hi)) continue;  // empty, however far past the clip the narrowing went
        // A pixel of slack each way for rounding, trimmed below.
        const int x0 = std::max(dst.clipX, Floor(lo) - 1), x1 = std::min(dst.clipX + dst.clipW, Ceil(hi) + 1);
        if (x0 >= x1) continue;
        // Stepped from the row's start at x = 0, so that a pixel samples the same point
        // wherever its run begins.
        auto u = int32_t(int64_t(std::floor(u0 * kOne)) + int64_t(du) * x0), v = int32_t(int64_t(std::floor(v0 * kOne)) + int64_t(dv) * x0);
        // The pixels inside the picture are one run (it is convex): trim the slack from both
        // ends, so the run itself needs no checks.
        auto inside = [&](int i) {
            return uint32_t((u + du * i) >> 16) < uint32_t(src.width) && uint32_t((v + dv * i) >> 16) < uint32_t(src.height);
        };
        int first = 0, last = x1 - x0 - 1;
        // The kept side of the line, exactly: its edge is the picture's edge there.
        const double keep = p.keepX * 0.5 + p.keepY * fy + p.keepC;  // at x = 0
        if (p.keepX != 0) {
            // Where the row crosses the line, held to the row's reach: a line all but along
            // the rows crosses them far beyond any int.
            const double cross = std::clamp(-keep / p.keepX, x0 - 1.0, double(x1));
            if (p.keepX > 0) first = std::max(first, Ceil(cross) - x0);
            else last = std::min(last, Floor(cross) - x0);
        } else if (keep < 0) {
            continue;
        }
        while (first <= last && !inside(first)) ++first;
        while (last >= first && !inside(last)) --last;
        if (first > last) continue;
        uint32_t* out = dst.pixels + size_t(y) * size_t(dst.pitch) + size_t(x0 + first);
        const int count = last - first + 1;
        u += du * first;
        v += dv * first;
        if (blend) {
            if (modulate) Row<true, true>(src, out, count, u, v, du, dv, mods);
            else Row<true, false>(src, out, count, u, v, du, dv, mods);
        } else {
            if (modulate) Row<false, true>(src, out, count, u, v, du, dv, mods);
            else Row<false, false>(src, out, count, u, v, du, dv, mods);
        }
    }
}

}  // namespace gf
