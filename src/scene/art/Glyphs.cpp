/*
 * Turns a centre and one measure into shapes that can be drawn at any scale. HeartOutline and
 * ShieldOutline only compute points, which the caller fills or strokes, while DrawChevrons and
 * DrawGem paint straight onto the canvas. In all of them y grows downward.
 */
#include "scene/art/Glyphs.h"

#include "platform/core/FloatMath.h"
#include "scene/art/Palette.h"

namespace art {

namespace {
}

std::vector<Point> HeartOutline(Point c, float width) {
    // The classic parametric heart: 32 wide and 29 tall in its own units, centred 2.5 below its origin.
    const float k = width / 32.0f;
    std::vector<Point> points;
    // The outline is left open: a step for i = 64 would only repeat the first point.
    for (int i = 0; i < 64; ++i) {
        const float t = 2 * kPi * float(i) / 64;
        const float s = gf::Sin(t);
        const float x = 16 * s * s * s;
        // The minus sign turns the curve, whose y points up, the right way round. At i = 0 y is
        // -5, the notch between the lobes; at i = 32 it is 17, the tip. Less 2.5, the tip lies
        // 14.5 units below the centre.
        const float y = -(13 * gf::Cos(t) - 5 * gf::Cos(2 * t) - 2 * gf::Cos(3 * t) - gf::Cos(4 * t));
        points.push_back({c.x + x * k, c.y + (y - 2.5f) * k});
    }
    return points;
}

std::vector<Point> ShieldOutline(Point c, float height) {
    const float k = height;
    // The right half from top centre to tip, in fractions of the height. It is 0.42 wide at most,
    // so a shield 70 tall is 58.8 wide.
    const std::vector<Point> half = {{0, -0.5f}, {0.2f, -0.44f}, {0.42f, -0.42f}, {0.42f, -0.05f},
                                     {0.37f, 0.16f}, {0.26f, 0.33f}, {0.13f, 0.44f}, {0, 0.5f}};
    std::vector<Point> points;
    for (const Point& p : half) points.push_back({c.x + p.x * k, c.y + p.y * k});
    // Goes back up the left side with x mirrored. The first and last points lie on the axis and
    // are skipped, which makes 8 + 6 = 14 points.
    for (size_t i = half.size() - 2; i > 0; --i) points.push_back({c.x - half[i].x * k, c.y + half[i].y * k});
    return points;
}

// For size 64 at x = 48 the tips come to x = 45.44 and 71.04, each with arms reaching 18.4 back
// and 23 up and down.
void DrawChevrons(Canvas& canvas, Point c, float size, const Paint& paint) {
    const float w = size / 5, h = size * 0.36f;
    for (float dx : {-size * 0.2f, size * 0.2f}) {
        const float tip = c.x + dx + size * 0.16f;
        canvas.StrokePolyline({{tip - h * 0.8f, c.y - h}, {tip, c.y}, {tip - h * 0.8f, c.y + h}}, w, false, paint);
    }
}

void DrawGem(Canvas& canvas, Point c, float height) {
    namespace p = palette;
    const float hh = height * 0.5f, hw = height * 0.36f;
    const float cut = hw * 0.55f;
    // Outer outline and table, corners cut the emerald way.
    const auto octagon = [&](float sx, float sy, float corner) {
        return std::vector<Point>{{c.x - sx + corner, c.y - sy}, {c.x + sx - corner, c.y - sy},
                                  {c.x + sx, c.y - sy + corner}, {c.x + sx, c.y + sy - corner},
                                  {c.x + sx - corner, c.y + sy}, {c.x - sx + corner, c.y + sy},
                                  {c.x - sx, c.y + sy - corner}, {c.x - sx, c.y - sy + corner}};
    };
    // Both octagons list their corners in the same order, so corner i of one faces corner i of the
    // other and the facets can be built by index.
    const std::vector<Point> outer = octagon(hw, hh, cut);
    const std::vector<Point> table = octagon(hw * 0.52f, hh * 0.6f, cut * 0.5f);
    canvas.FillPolygon(outer, p::kEmeraldDeep);
    const float inset = std::max(1.0f, height / 30);
    canvas.FillPolygon(octagon(hw - inset, hh - inset, cut - inset * 0.4f), p::kEmeraldDark);
    // Each step facet takes its shade from how it faces the light, upper left.
    const float lx = -0.6f, ly = -0.8f;
    for (size_t i = 0; i < 8; ++i) {
        const size_t j = (i + 1) % 8;
        const float mx = (outer[i].x + outer[j].x) * 0.5f - c.x, my = (outer[i].y + outer[j].y) * 0.5f - c.y;
        const float len = Length(mx, my);
        // The cosine between the facet's direction and the light, from -1 to 1. The top facet
        // points to (0, -1) and gets 0.8, so it is mixed toward the light shade; the bottom one
        // gets -0.8 and goes toward the dark.
        const float light = (mx * lx + my * ly) / len;
        const Color shade = light > 0 ? Mix(p::kEmerald, p::kEmeraldLight, light) : Mix(p::kEmerald, p::kEmeraldDark, -light);
        // Stopping at 92% of the way out leaves a rim of the darker fills visible around the
        // facets.
        const Point a{c.x + (outer[i].x - c.x) * 0.92f, c.y + (outer[i].y - c.y) * 0.92f};
        const Point b{c.x + (outer[j].x - c.x) * 0.92f, c.y + (outer[j].y - c.y) * 0.92f};
        canvas.FillPolygon({a, b, table[j], table[i]}, shade);
    }
    canvas.FillPolygon(table, Paint::Linear(c.x - hw * 0.5f, c.y - hh * 0.6f, c.x + hw * 0.5f, c.y + hh * 0.6f,
                                            {{0, p::kEmeraldLight}, {0.5f, p::kEmerald}, {1, p::kEmeraldDark}}));
    canvas.DrawLine({c.x - hw * 0.3f, c.y - hh * 0.4f}, {c.x - hw * 0.05f, c.y - hh * 0.5f}, std::max(1.0f, height / 24),
                    Color{1, 1, 1, 0.85f});
    canvas.StrokePolyline(outer, std::max(1.0f, height / 40), true, p::kEmeraldDeep);
}

}  // namespace art
