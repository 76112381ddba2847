/*
 * Draws the player's ship and the effects around it as layered shapes on canvases of fixed size.
 * PlayerShip passes one canvas through four helpers, and the other pictures are painted alone
 * before Take hands them out. Blend mode and feather stay set on the canvas until changed, so a
 * helper that alters them puts back Over and a feather of 1 for the next one. Gradient ends are
 * absolute canvas pixels with y running down, so moving a shape means moving its gradient too.
 */
#include "scene/art/ShipArt.h"

#include "platform/core/FloatMath.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace art {

namespace p = palette;

namespace {

void DrawWings(Canvas& c) {
    // Fin and wing need separate paints because a gradient is fixed to the canvas: this one covers
    // y 10 to 34, the height of the fin.
    const Paint top = Paint::Linear(0, 10, 0, 34, {{0, p::kHullMid}, {1, p::kHullDark}});
    const Paint bottom = Paint::Linear(0, 56, 0, 81, {{0, p::kHullDark}, {1, p::kHullDeep}});
    // Dorsal fin and ventral wing, both swept back.
    c.FillPolygon({{36, 34}, {88, 31}, {66, 15}, {52, 11.5f}, {45, 13}, {40, 24}}, top);
    c.FillPolygon({{34, 56}, {100, 58}, {74, 75}, {54, 80}, {47, 78}, {40, 67}}, bottom);
    c.DrawLine({50, 13}, {66, 15.5f}, 2.0f, p::kCyan);
    c.DrawLine({54, 79}, {74, 75}, 2.0f, p::kCyan);
    // Wing-tip cannons with a lit muzzle.
    c.FillRoundedRect(44, 9, 58, 6, 3, Paint::Linear(0, 9, 0, 15, {{0, p::kHullLight}, {1, p::kHullDark}}));
    c.FillRoundedRect(48, 77, 62, 6, 3, Paint::Linear(0, 77, 0, 83, {{0, p::kHullMid}, {1, p::kHullDeep}}));
    c.FillRoundedRect(97, 10.5f, 6, 3, 1.5f, p::kHullDeep);
    c.FillRoundedRect(105, 78.5f, 6, 3, 1.5f, p::kHullDeep);
    c.SetBlend(Blend::Add);
    // The glow lies over the dark muzzle at x 97 to 103; the lower cannon reaches 8 pixels
    // further, hence 109 below.
    c.Glow({101, 12}, 4, p::kCyan, 1.5f);
    c.Glow({109, 80}, 4, p::kCyan, 1.5f);
    c.SetBlend(Blend::Over);
}

void DrawHull(Canvas& c) {
    const std::vector<Point> hull = {{30, 35},  {52, 30},  {86, 27},  {112, 28}, {134, 33},
                                     {152, 39}, {166, 45}, {152, 50}, {132, 55}, {108, 59},
                                     {78, 61},  {50, 60},  {30, 55}};
    // The gradient spans the hull's full height, y 27 to 61. Two equal stops keep the upper part
    // evenly light down to 27 + 0.4 * 34 = 40.6 before the shading starts.
    c.FillPolygon(hull, Paint::Linear(0, 27, 0, 61,
                                      {{0, p::kHullLight}, {0.4f, p::kHullLight}, {0.7f, p::kHullMid},
                                       {1, p::kHullDark}}));
    // Detail stays inside the hull: Atop keeps the silhouette's own coverage.
    c.SetBlend(Blend::Atop);
    c.FillPolygon({{30, 51}, {158, 47.5f}, {166, 45}, {152, 52}, {108, 61}, {30, 58}}, p::kHullDark.WithAlpha(0.6f));
    c.SetFeather(3);
    // At x = 34 the hull ends at y = 56, so this soft line at y = 60 runs outside it there, and
    // Atop lets only its spill onto the hull show.
    c.DrawLine({34, 60}, {130, 57}, 3, p::kCyan.WithAlpha(0.45f));
    c.SetFeather(1);
    c.DrawLine({36, 44}, {150, 42}, 3.0f, p::kCyan);
    c.DrawLine({36, 47}, {140, 45.5f}, 1.0f, p::kCyanDeep);
    c.DrawLine({70, 29}, {68, 60}, 1.0f, p::kHullDark.WithAlpha(0.6f));
    c.DrawLine({142, 36}, {140, 54}, 1.0f, p::kHullDark.WithAlpha(0.5f));
    c.DrawLine({50, 31}, {120, 29}, 1.5f, Color{1, 1, 1, 0.8f});
    c.FillRoundedRect(78, 50, 16, 4, 2, p::kHullDeep.WithAlpha(0.7f));
    c.SetBlend(Blend::Over);
}

void DrawCockpit(Canvas& c) {
    c.FillEllipse({116, 30}, 24, 8.5f, 0.10f, p::kHullDeep);
    // Smaller than the dark ellipse and half a pixel higher, so a rim of that one stays visible,
    // thicker below than above.
    c.FillEllipse({116, 29.5f}, 22, 7, 0.10f,
                  Paint::Linear(96, 24, 136, 36, {{0, p::kCyanLight}, {0.45f, p::kCyan}, {1, p::kGlass}}));
    c.DrawLine({104, 26}, {118, 24.5f}, 2.0f, Color{1, 1, 1, 0.85f});
}

void DrawEngine(Canvas& c) {
    // The plume trails left from the nozzle and fades out before the picture's edge.
    c.SetBlend(Blend::Add);
    c.SetFeather(7);
    // The left tip is at x = 21 - 14 = 7; a longer plume would have its soft edge cut off by the
    // picture's border.
    c.FillEllipse({21, 45}, 14, 7, 0, p::kCyan.WithAlpha(0.7f));
    c.SetFeather(4);
    c.FillEllipse({21, 45}, 11, 4, 0, p::kCyanLight);
    c.SetFeather(1);
    c.SetBlend(Blend::Over);
    // Painted after the plume, whose right end reaches x = 35, so the flame seems to come out of
    // the nozzle.
    c.FillRoundedRect(24, 35, 13, 20, 4, Paint::Linear(0, 35, 0, 55, {{0, p::kHullMid}, {1, p::kHullDeep}}));
    c.FillRoundedRect(22, 38, 5, 14, 2, p::kHullDeep);
    c.SetBlend(Blend::Add);
    c.FillEllipse({22, 45}, 3, 5, 0, Color{0.85f, 0.98f, 1, 1});
    c.SetBlend(Blend::Over);
}

}  // namespace

gf::Image PlayerShip() {
    Canvas c(170, 90);
    // Wings go first so the hull covers their roots; the engine goes last so its nozzle covers the
    // hull's blunt rear end at x = 30.
    DrawWings(c);
    DrawHull(c);
    DrawCockpit(c);
    DrawEngine(c);
    return c.Take();
}

gf::Image ShieldBubble() {
    Canvas c(230, 230);
    const Point centre{115, 115};
    // Opacity climbs from 0.04 in the middle to 0.6 at the rim, so a ship behind the bubble stays
    // visible while its outline reads clearly.
    c.FillCircle(centre, 106, Paint::Radial(115, 115, 106,
                                            {{0, p::kCyan.WithAlpha(0.04f)}, {0.7f, p::kCyan.WithAlpha(0.10f)},
                                             {0.93f, p::kCyan.WithAlpha(0.32f)}, {1, p::kCyanLight.WithAlpha(0.6f)}}));
    c.SetBlend(Blend::Add);
    c.SetFeather(6);
    // A wide soft ring first, then a thin crisp one over it, gives a bright line with a halo.
    c.StrokeCircle(centre, 104, 4, p::kCyan.WithAlpha(0.45f));
    c.SetFeather(1);
    c.StrokeCircle(centre, 105, 2.5f, p::kCyanLight.WithAlpha(0.85f));
    // A sheen towards the light, upper left.
    c.StrokeArc(centre, 92, kPi * 1.05f, kPi * 1.45f, 5, Color{1, 1, 1, 0.35f});
    c.StrokeArc(centre, 92, kPi * 1.52f, kPi * 1.60f, 5, Color{1, 1, 1, 0.25f});
    // With y running down, 0.2 to 0.4 pi is the lower right: a faint reflection opposite the
    // sheen.
    c.StrokeArc(centre, 96, kPi * 0.2f, kPi * 0.4f, 3, p::kCyanLight.WithAlpha(0.25f));
    c.SetBlend(Blend::Over);
    return c.Take();
}

gf::Image TargetIndicator() {
    Canvas c(70, 70);
    const Point centre{35, 35};
    c.SetBlend(Blend::Add);
    c.Glow(centre, 34, p::kCyan.WithAlpha(0.25f), 1.2f);
    c.SetBlend(Blend::Over);
    // Ring broken into four arcs, with ticks pointing in.
    for (int i = 0; i < 4; ++i) {
        const float mid = float(i) * kPi * 0.5f + kPi * 0.25f;
        // The arcs sit on the diagonals. The first runs from 0.235 to 1.335 radians, which leaves
        // a gap of about 0.47 around each axis for the ticks, drawn from radius 30 in to 17 across
        // the ring at 24.
        c.StrokeArc(centre, 24, mid - 0.55f, mid + 0.55f, 3.5f, p::kCyanLight);
        const float a = float(i) * kPi * 0.5f;
        c.DrawLine({35 + gf::Cos(a) * 30, 35 + gf::Sin(a) * 30}, {35 + gf::Cos(a) * 17, 35 + gf::Sin(a) * 17}, 3,
                   p::kStarWhite);
    }
    c.FillCircle(centre, 3, p::kStarWhite);
    return c.Take();
}

gf::Image MuzzleFlash() {
    Canvas c(40, 24);
    // Add stays on for the whole flash, so overlapping layers brighten one another and the middle
    // is hottest.
    c.SetBlend(Blend::Add);
    c.Glow({12, 12}, 11, p::kCyan, 1.3f);
    c.SetFeather(3);
    c.FillEllipse({20, 12}, 15, 4, 0, p::kCyan.WithAlpha(0.8f));
    c.FillEllipse({14, 12}, 7, 6, 0, p::kCyanLight);
    c.SetFeather(1.5f);
    c.FillEllipse({14, 12}, 9, 2, 0, Color{1, 1, 1, 1});
    c.FillEllipse({12, 12}, 2, 7, 0, Color{1, 1, 1, 0.8f});
    return c.Take();
}

gf::Image PlayerBullet() {
    Canvas c(34, 10);
    c.SetBlend(Blend::Add);
    c.SetFeather(3);
    c.DrawLine({5, 5}, {28, 5}, 4, p::kCyan.WithAlpha(0.8f));
    c.SetFeather(1.5f);
    // Both gradient ends share one y, so colour changes only along the flight: cyan at the tail,
    // white at the nose.
    c.DrawLine({8, 5}, {28, 5}, 3, Paint::Linear(8, 0, 28, 0, {{0, p::kCyan}, {1, Color{1, 1, 1, 1}}}));
    c.Glow({27, 5}, 4, Color{1, 1, 1, 1}, 1.5f);
    return c.Take();
}

}  // namespace art
