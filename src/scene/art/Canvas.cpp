#include "scene/art/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/core/FloatMath.h"

namespace art {

namespace {

const std::array<float, 256>& ByteToUnit() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[size_t(i)] = float(i) / 255.0f;
        return t;
    }();
    return table;
}

uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

float SegmentDistance(float px, float py, Point a, Point b) {
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float apx = px - a.x, apy = py - a.y;
    const float len2 = abx * abx + aby * aby;
    const float t = len2 > 0 ? std::clamp((apx * abx + apy * aby) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(apx - abx * t, apy - aby * t);
}

// Part of a row of pixel centres, [minX, maxX]; empty when minX >= maxX.
struct Span {
    float minX = 0, maxX = 0;
};

struct Segment {
    Point a, b;
};

// The segments of a path within `reach` of a row, found once a row. Where a pixel's distance to
// the path is below the reach, the nearest segment is among them; farther on, only the sign of
// the distance counts (a pixel wholly in or out), and the row's crossings are among them too.
class NearRow {
public:
    NearRow(std::vector<Segment> segments, float reach) : all_(std::move(segments)), reach_(reach) {}
    const std::vector<Segment>& At(float y) {
        if (y == row_) return near_;
        row_ = y;
        near_.clear();
        for (const Segment& s : all_)
            if (std::min(s.a.y, s.b.y) - reach_ <= y && y <= std::max(s.a.y, s.b.y) + reach_) near_.push_back(s);
        return near_;
    }

private:
    std::vector<Segment> all_, near_;
    float reach_;
    float row_ = -1e30f;
};

// No pixel lies deep inside: every one gets the distance test.
struct Nowhere {
    Span operator()(float) const { return {}; }
};

// The pixels deep inside a rounded box (a disc when the radius is half its sides): their distance
// to its boundary is at least `depth` plus half the soft band plus a safe pixel. That region is
// itself a rounded box, shrunk by that much, so each row's part of it is exact: a long side's
// rows reach nearly to the ends, not only the rows clear of the corners.
class RoundedSpan {
public:
    RoundedSpan(float x, float y, float w, float h, float radius, float depth, float feather) {
        const float inset = depth + feather * 0.5f + 1.0f;
        cx_ = x + w * 0.5f, cy_ = y + h * 0.5f;
        hw_ = w * 0.5f - inset, hh_ = h * 0.5f - inset;
        r_ = std::clamp(radius - inset, 0.0f, std::min(std::max(hw_, 0.0f), std::max(hh_, 0.0f)));
    }
    Span operator()(float py) const {
        const float qy = std::abs(py - cy_);
        if (hw_ <= 0 || qy > hh_) return {};
        const float corner = qy - (hh_ - r_);  // how far into a corner's rows
        const float half = corner <= 0 ? hw_ : hw_ - r_ + std::sqrt(std::max(0.0f, r_ * r_ - corner * corner));
        return {cx_ - half, cx_ + half};
    }

private:
    float cx_, cy_, hw_, hh_, r_;
};

Box PointBounds(const std::vector<Point>& points) {
    Box b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        b.minX = std::min(b.minX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxX = std::max(b.maxX, p.x);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

// Signed distance to a rounded box centred at the origin with half sizes hw, hh.
float RoundedBoxDistance(float px, float py, float hw, float hh, float radius) {
    const float qx = std::abs(px) - (hw - radius);
    const float qy = std::abs(py) - (hh - radius);
    const float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

Canvas::Canvas(int width, int height) : image_(width, height, 0) {}

template <class Distance, class InnerSpan>
void Canvas::Shade(Box bounds, const Paint& paint, Distance distance, InnerSpan inner, Inner mode) {
    const float margin = feather_ * 0.5f + 1.0f;
    const int x0 = std::max(0, int(std::floor(bounds.minX - margin)));
    const int y0 = std::max(0, int(std::floor(bounds.minY - margin)));
    const int x1 = std::min(image_.width, int(std::ceil(bounds.maxX + margin)));
    const int y1 = std::min(image_.height, int(std::ceil(bounds.maxY + margin)));
    const float inverseFeather = 1.0f / feather_;
    for (int y = y0; y < y1; ++y) {
        const float cy = float(y) + 0.5f;
        // Columns whose centres fall in the row's inner span: [ix0, ix1).
        int ix0 = x1, ix1 = x1;
        if (const Span span = inner(cy); span.maxX > span.minX) {
            ix0 = std::clamp(int(std::ceil(span.minX - 0.5f)), x0, x1);
            ix1 = std::clamp(int(std::floor(span.maxX - 0.5f)) + 1, ix0, x1);
        }
        for (int x = x0; x < x1; ++x) {
            const float cx = float(x) + 0.5f;
            if (x == ix0 && ix1 > ix0) {
                if (mode == Inner::Fill && paint.SameAlongRows()) {
                    // One colour for the whole span: on bare canvas it is one packed pixel, as Put
                    // would write it, which is most of a large fill.
                    const Color colour = paint.At(cx, cy);
                    const bool bare = blend_ == Blend::Over || blend_ == Blend::Add;
                    const uint32_t packed = PackedOnBare(colour);
                    for (uint32_t* pixel = &image_.At(x, y); x < ix1; ++x, ++pixel) {
                        if (bare && gf::Image::Alpha(*pixel) == 0 && gf::Image::Alpha(packed) != 0) *pixel = packed;
                        else Put(*pixel, colour, 1.0f);
                    }
                } else if (mode == Inner::Fill) {
                    for (; x < ix1; ++x) Put(image_.At(x, y), paint.At(float(x) + 0.5f, cy), 1.0f);
                }
                x = ix1 - 1;
                continue;
            }
            // A box filter one feather wide across the outline: exact area for straight edges.
            const float coverage = std::clamp(0.5f - distance(cx, cy) * inverseFeather, 0.0f, 1.0f);
            if (coverage > 0) Put(image_.At(x, y), paint.At(cx, cy), coverage);
        }
    }
}

uint32_t Canvas::PackedOnBare(Color c) { return gf::Image::Rgba(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)); }

void Canvas::Put(uint32_t& pixel, Color c, float coverage) const {
    const float sa = std::clamp(c.a, 0.0f, 1.0f) * coverage;
    if (sa <= 0) return;
    // Painting or adding light onto bare canvas leaves the source itself: the common first layer.
    if (gf::Image::Alpha(pixel) == 0 && (blend_ == Blend::Over || blend_ == Blend::Add)) {
        pixel = PackedOnBare(c.WithAlpha(sa));
        return;
    }
    const auto& unit = ByteToUnit();
    const float dr = unit[gf::Image::Red(pixel)], dg = unit[gf::Image::Green(pixel)], db = unit[gf::Image::Blue(pixel)];
    const float da = unit[gf::Image::Alpha(pixel)];
    float r = dr, g = dg, b = db, a = da;
    switch (blend_) {
        case Blend::Over: {
            const float keep = da * (1 - sa);
            a = sa + keep;
            r = (c.r * sa + dr * keep) / a;
            g = (c.g * sa + dg * keep) / a;
            b = (c.b * sa + db * keep) / a;
            break;
        }
        case Blend::Add: {
            a = std::min(1.0f, sa + da);
            r = (c.r * sa + dr * da) / a;
            g = (c.g * sa + dg * da) / a;
            b = (c.b * sa + db * da) / a;
            break;
        }
        case Blend::Atop:
            if (da <= 0) return;
            r = c.r * sa + dr * (1 - sa);
            g = c.g * sa + dg * (1 - sa);
            b = c.b * sa + db * (1 - sa);
            break;
        case Blend::Erase: a = da * (1 - sa); break;
    }
    pixel = gf::Image::Rgba(ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

void Canvas::Fill(const Paint& paint) {
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x)
            Put(image_.At(x, y), paint.At(float(x) + 0.5f, float(y) + 0.5f), 1.0f);
}

void Canvas::FillCircle(Point c, float radius, const Paint& paint) {
    Shade({c.x - radius, c.y - radius, c.x + radius, c.y + radius}, paint,
          [&](float x, float y) { return Length(x - c.x, y - c.y) - radius; },
          RoundedSpan(c.x - radius, c.y - radius, radius * 2, radius * 2, radius, 0, feather_), Inner::Fill);
}

void Canvas::StrokeCircle(Point c, float radius, float width, const Paint& paint) {
    const float reach = radius + width * 0.5f;
    Shade({c.x - reach, c.y - reach, c.x + reach, c.y + reach}, paint,
          [&](float x, float y) { return std::abs(Length(x - c.x, y - c.y) - radius) - width * 0.5f; },
          RoundedSpan(c.x - radius, c.y - radius, radius * 2, radius * 2, radius, width * 0.5f, feather_));
}

void Canvas::StrokeArc(Point c, float radius, float a0, float a1, float width, const Paint& paint) {
    const float mid = (a0 + a1) * 0.5f, half = (a1 - a0) * 0.5f;
    const Point e0{c.x + radius * gf::Cos(a0), c.y + radius * gf::Sin(a0)};
    const Point e1{c.x + radius * gf::Cos(a1), c.y + radius * gf::Sin(a1)};
    // Bounds from points along the sweep, padded by the stroke and by the bulge between two samples.
    Box bounds{e0.x, e0.y, e0.x, e0.y};
    for (int i = 1; i <= 32; ++i) {
        const float a = a0 + (a1 - a0) * float(i) / 32;
        const float x = c.x + radius * gf::Cos(a), y = c.y + radius * gf::Sin(a);
        bounds = {std::min(bounds.minX, x), std::min(bounds.minY, y), std::max(bounds.maxX, x), std::max(bounds.maxY, y)};
    }
    const float pad = width * 0.5f + radius * (1 - gf::Cos(std::min(half, kPi) / 32));
    Shade({bounds.minX - pad, bounds.minY - pad, bounds.maxX + pad, bounds.maxY + pad}, paint, [&](float x, float y) {
        // Angle from the arc's middle, folded into [-pi, pi): inside the sweep the ring distance holds,
        // outside it the nearer cap's.
        float off = gf::Atan2(y - c.y, x - c.x) - mid;
        off -= 2 * kPi * std::floor((off + kPi) / (2 * kPi));
        if (std::abs(off) <= half) return std::abs(Length(x - c.x, y - c.y) - radius) - width * 0.5f;
        return std::min(Length(x - e0.x, y - e0.y), Length(x - e1.x, y - e1.y)) - width * 0.5f;
    }, Nowhere{});
}

void Canvas::FillEllipse(Point c, float rx, float ry, float angle, const Paint& paint) {
    const float cs = gf::Cos(angle), sn = gf::Sin(angle);
    const float reach = std::max(rx, ry);
    Shade({c.x - reach, c.y - reach, c.x + reach, c.y + reach}, paint, [&](float x, float y) {
        const float u = (x - c.x) * cs + (y - c.y) * sn;
        const float v = -(x - c.x) * sn + (y - c.y) * cs;
        const float g = Length(u / rx, v / ry);
        if (g < 1e-6f) return -std::min(rx, ry);
        // First-order distance (g - 1) / |grad g|: exact on the outline, where it matters.
        const float gradient = Length(u / (rx * rx), v / (ry * ry)) / g;
        return (g - 1) / gradient;
    }, Nowhere{});
}

void Canvas::FillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    const float hw = w * 0.5f, hh = h * 0.5f, cx = x + hw, cy = y + hh;
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    Shade({x, y, x + w, y + h}, paint, [&](float px, float py) { return RoundedBoxDistance(px - cx, py - cy, hw, hh, r); },
          RoundedSpan(x, y, w, h, r, 0, feather_), Inner::Fill);
}

void Canvas::StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, const Paint& paint) {
    const float hw = w * 0.5f, hh = h * 0.5f, cx = x + hw, cy = y + hh;
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    const float half = width * 0.5f;
    Shade({x - half, y - half, x + w + half, y + h + half}, paint,
          [&](float px, float py) { return std::abs(RoundedBoxDistance(px - cx, py - cy, hw, hh, r)) - half; },
          RoundedSpan(x, y, w, h, r, half, feather_));
}

void Canvas::FillPolygon(const std::vector<Point>& points, const Paint& paint) {
    if (points.size() < 3) return;
    const Box b = PointBounds(points);
    const size_t n = points.size();
    std::vector<Segment> edges;
    for (size_t i = 0, j = n - 1; i < n; j = i++) edges.push_back({points[i], points[j]});
    const float reach = feather_ * 0.5f + 1.0f;
    NearRow near(std::move(edges), reach);
    Shade(b, paint, [&](float x, float y) {
        // Distance to the nearest edge, exact up to the reach, negative inside by the even-odd rule.
        float nearest = reach;
        bool inside = false;
        for (const Segment& e : near.At(y)) {
            nearest = std::min(nearest, SegmentDistance(x, y, e.a, e.b));
            if ((e.a.y > y) != (e.b.y > y) && x < (e.b.x - e.a.x) * (y - e.a.y) / (e.b.y - e.a.y) + e.a.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
    }, Nowhere{});
}

void Canvas::StrokePolyline(const std::vector<Point>& points, float width, bool closed, const Paint& paint) {
    if (points.empty()) return;
    const Box b = PointBounds(points);
    const float half = width * 0.5f;
    const size_t n = points.size();
    std::vector<Segment> segments;
    for (size_t i = 1; i < n; ++i) segments.push_back({points[i - 1], points[i]});
    if (closed && n > 2) segments.push_back({points[n - 1], points[0]});
    const float reach = half + feather_ * 0.5f + 1.0f;
    NearRow near(std::move(segments), reach);
    Shade({b.minX - half, b.minY - half, b.maxX + half, b.maxY + half}, paint, [&](float x, float y) {
        float nearest = std::min(reach, Length(x - points[0].x, y - points[0].y));
        for (const Segment& s : near.At(y)) nearest = std::min(nearest, SegmentDistance(x, y, s.a, s.b));
        return nearest - half;
    }, Nowhere{});
}

void Canvas::DrawLine(Point a, Point b, float width, const Paint& paint) { StrokePolyline({a, b}, width, false, paint); }

void Canvas::Glow(Point c, float radius, Color color, float falloff) {
    const int x0 = std::max(0, int(std::floor(c.x - radius)));
    const int y0 = std::max(0, int(std::floor(c.y - radius)));
    const int x1 = std::min(image_.width, int(std::ceil(c.x + radius)));
    const int y1 = std::min(image_.height, int(std::ceil(c.y + radius)));
    const float inverse = 1.0f / radius;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float t = Length(float(x) + 0.5f - c.x, float(y) + 0.5f - c.y) * inverse;
            if (t < 1) Put(image_.At(x, y), color, gf::Pow(1 - t, falloff));
        }
}

Color Canvas::Get(int x, int y) const {
    const uint32_t p = image_.At(x, y);
    const auto& unit = ByteToUnit();
    return {unit[gf::Image::Red(p)], unit[gf::Image::Green(p)], unit[gf::Image::Blue(p)], unit[gf::Image::Alpha(p)]};
}

void Canvas::Set(int x, int y, Color c) { image_.At(x, y) = gf::Image::Rgba(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)); }

}  // namespace art
