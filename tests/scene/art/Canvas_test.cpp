/*
 * Checks the software canvas against geometry worked out by hand. One parameterised suite compares
 * the summed alpha of a shape with its true area; another compares every pixel with the coverage
 * given by an independent signed distance function. The single tests after them cover clipping,
 * blend modes, glow and gradients. Pixels are sampled at their centres, half a unit in from their
 * corners, and many expected numbers below follow from that.
 */
#include "scene/art/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

// Covered area in pixels: the sum of alpha.
double Area(const gf::Image& image) {
    double sum = 0;
    for (uint32_t p : image.Pixels()) sum += double(gf::Image::Alpha(p)) / 255.0;
    return sum;
}

float AlphaAt(const art::Canvas& c, int x, int y) { return c.Get(x, y).a; }

struct AreaCase {
    std::string name;
    std::function<void(art::Canvas&)> draw;
    double expected;
};

class CanvasArea : public testing::TestWithParam<AreaCase> {};

// Anti-aliasing must neither grow nor shrink a shape: whatever its outline, the coverage adds up to
// its true area.
TEST_P(CanvasArea, CoverageAddsUpToTheShapesArea) {
    art::Canvas c(200, 200);
    GetParam().draw(c);
    // The tolerance is relative, 0.6 percent: the circle of radius 40 covers about 5026.5 and may
    // be off by about 30, the small one of radius 4 by about 0.3.
    EXPECT_NEAR(Area(c.Image()), GetParam().expected, GetParam().expected * 0.006);
}

const art::Color kWhite{1, 1, 1, 1};

// The expected areas are computed apart from the canvas. A rounded rectangle loses (4 - pi) r
// squared at its corners: 13500 - 343.4 = 13156.6. The triangle is half the cross product of its
// edges (180, 30) and (50, 160), which is 13650. A line adds one full disc for its two round caps,
// and so does the half arc, whose caps have radius 4.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasArea,
    testing::Values(
        AreaCase{"circle", [](art::Canvas& c) { c.FillCircle({100.3f, 99.6f}, 40, kWhite); }, kPi * 40 * 40},
        AreaCase{"small_circle", [](art::Canvas& c) { c.FillCircle({50.5f, 50.5f}, 4, kWhite); }, kPi * 4 * 4},
        AreaCase{"ellipse_turned", [](art::Canvas& c) { c.FillEllipse({100, 100}, 60, 25, 0.7f, kWhite); },
                 kPi * 60 * 25},
        AreaCase{"rounded_rect",
                 [](art::Canvas& c) { c.FillRoundedRect(20.5f, 30, 150, 90, 20, kWhite); },
                 150.0 * 90 - (4 - kPi) * 20 * 20},
        AreaCase{"triangle", [](art::Canvas& c) { c.FillPolygon({{10, 10}, {190, 40}, {60, 170}}, kWhite); },
                 0.5 * std::abs(180.0 * 160 - 50.0 * 30)},
        // An L shape: not convex, and the notch must stay empty.
        AreaCase{"l_shape",
                 [](art::Canvas& c) { c.FillPolygon({{20, 20}, {60, 20}, {60, 140}, {160, 140}, {160, 180}, {20, 180}}, kWhite); },
                 40.0 * 160 + 100.0 * 40},
        AreaCase{"line_round_caps", [](art::Canvas& c) { c.DrawLine({30, 50}, {170, 150}, 10, kWhite); },
                 std::hypot(140.0, 100.0) * 10 + kPi * 25},
        AreaCase{"ring", [](art::Canvas& c) { c.StrokeCircle({100, 100}, 70, 6, kWhite); }, 2 * kPi * 70 * 6},
        AreaCase{"rounded_rect_outline",
                 [](art::Canvas& c) { c.StrokeRoundedRect(20, 20, 160, 120, 30, 4, kWhite); },
                 // The stroke's area is its centre line's length times its width.
                 (2.0 * (160 - 60) + 2.0 * (120 - 60) + 2 * kPi * 30) * 4},
        AreaCase{"half_arc", [](art::Canvas& c) { c.StrokeArc({100, 100}, 50, 0, kPi, 8, kWhite); },
                 kPi * 50 * 8 + kPi * 16}),
    [](const testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

// The rasteriser skips the distance test where a pixel is surely whole or surely empty: deep inside
// a rounded box or disc, or far from every edge of a path. Every pixel must come out as the plain
// formula gives it, coverage = clamp(0.5 - distance / feather), whatever the shape's size, radius
// and feather, so the shortcuts never show.
struct ExactCase {
    std::string name;
    float feather;
    std::function<void(art::Canvas&)> draw;
    std::function<float(float x, float y)> distance;  // signed, negative inside
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }
class CanvasExact : public testing::TestWithParam<ExactCase> {};

TEST_P(CanvasExact, EveryPixelIsWhatItsDistanceGives) {
    art::Canvas c(200, 200);
    c.SetFeather(GetParam().feather);
    GetParam().draw(c);
    int partial = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            // The distance is taken at the pixel's centre, hence the added 0.5.
            const float d = GetParam().distance(float(x) + 0.5f, float(y) + 0.5f);
            // With a feather of 6, a centre 1.5 outside the outline gets 0.5 - 0.25 = 0.25, and
            // the ramp ends at 3 on either side.
            const float expected = std::clamp(0.5f - d / GetParam().feather, 0.0f, 1.0f);
            // Counts the pixels on the ramp. The check after the loop needs more than 20, so a
            // draw that left no soft edge could not pass unnoticed.
            partial += expected > 0 && expected < 1;
            // An assertion rather than an expectation, so a broken shape stops at its first bad
            // pixel instead of reporting up to 40000. The tolerance is one and a half steps of an
            // 8-bit channel.
            ASSERT_NEAR(AlphaAt(c, x, y), expected, 1.5f / 255) << x << ", " << y;
        }
    EXPECT_GT(partial, 20) << "no edge was checked";
}

// Projects the point onto the line and clamps to the segment's ends. For (0, 0) to (10, 0) and the
// point (13, 4), t is 1.3, clamped to 1, and the distance is 5. The ends must differ, or the
// division is by zero.
float SegmentDistance(float px, float py, art::Point a, art::Point b) {
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float t = std::clamp(((px - a.x) * abx + (py - a.y) * aby) / (abx * abx + aby * aby), 0.0f, 1.0f);
    return std::hypot(px - a.x - abx * t, py - a.y - aby * t);
}

// Signed distance to a rounded box, from its corner, size and radius.
std::function<float(float, float)> RoundedBox(float x, float y, float w, float h, float r) {
    return [=](float px, float py) {
        // Folds the point into one quadrant around the centre and measures from the box shrunk by
        // r. In a 100 by 60 box with r = 10, the centre gives qx = -40 and qy = -20, so the result
        // is -20 - 10 = -30, the distance to the nearest side.
        const float qx = std::abs(px - x - w / 2) - (w / 2 - r), qy = std::abs(py - y - h / 2) - (h / 2 - r);
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

// A five-pointed star (not convex), by the even-odd rule as the canvas fills.
const std::vector<art::Point> kStar = [] {
    std::vector<art::Point> p;
    // Even steps are tips at radius 90, odd ones notches at 35, a tenth of a turn apart, starting
    // at (100.3, 10.6).
    for (int i = 0; i < 10; ++i) {
        const float a = float(i) * kPi / 5, r = i % 2 ? 35.0f : 90.0f;
        p.push_back({100.3f + r * std::sin(a), 100.6f - r * std::cos(a)});
    }
    return p;
}();

float StarDistance(float x, float y) {
    float nearest = 1e30f;
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = kStar.size() - 1; i < kStar.size(); j = i++) {
        const art::Point a = kStar[i], b = kStar[j];
        nearest = std::min(nearest, SegmentDistance(x, y, a, b));
        // Flips inside for each edge crossed by a ray towards larger x. The first comparison is
        // false for a horizontal edge, which keeps the division from being by zero, and it counts
        // a vertex shared by two edges properly.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

const std::vector<art::Point> kZigzag = {{20, 30}, {80, 170}, {120, 40}, {180, 160}};

// Builds nine shapes for each of two feathers. The radius and the suffix go into the name because
// GoogleTest needs unique test names. The strokes use half their width as the offset: 3.5 for 7,
// 4.5 for 9 and 4 for 8.
std::vector<ExactCase> ExactCases() {
    std::vector<ExactCase> cases;
    for (float feather : {1.0f, 6.0f}) {
        const std::string f = feather > 1 ? "_soft" : "";
        for (float r : {0.0f, 4.0f, 25.0f, 45.0f})  // 45: as round as the box's short side allows
            cases.push_back({"rounded_rect_r" + std::to_string(int(r)) + f, feather,
                             [r](art::Canvas& c) { c.FillRoundedRect(10.3f, 40.7f, 170, 90, r, kWhite); },
                             RoundedBox(10.3f, 40.7f, 170, 90, r)});
        cases.push_back({"rounded_rect_outline" + f, feather,
                         [](art::Canvas& c) { c.StrokeRoundedRect(15.5f, 20.2f, 160, 150, 30, 7, kWhite); },
                         [box = RoundedBox(15.5f, 20.2f, 160, 150, 30)](float x, float y) { return std::abs(box(x, y)) - 3.5f; }});
        cases.push_back({"circle" + f, feather, [](art::Canvas& c) { c.FillCircle({99.7f, 100.2f}, 70, kWhite); },
                         [](float x, float y) { return std::hypot(x - 99.7f, y - 100.2f) - 70; }});
        cases.push_back({"ring" + f, feather, [](art::Canvas& c) { c.StrokeCircle({100.4f, 99.5f}, 60, 9, kWhite); },
                         [](float x, float y) { return std::abs(std::hypot(x - 100.4f, y - 99.5f) - 60) - 4.5f; }});
        cases.push_back({"star" + f, feather, [](art::Canvas& c) { c.FillPolygon(kStar, kWhite); }, StarDistance});
        cases.push_back({"zigzag" + f, feather, [](art::Canvas& c) { c.StrokePolyline(kZigzag, 8, false, kWhite); },
                         [](float x, float y) {
                             // Only a starting value for the minimum: the first segment contains
                             // this point, so its distance is never larger.
                             float d = std::hypot(x - kZigzag[0].x, y - kZigzag[0].y);
                             for (size_t i = 1; i < kZigzag.size(); ++i) d = std::min(d, SegmentDistance(x, y, kZigzag[i - 1], kZigzag[i]));
                             return d - 4;
                         }});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasExact, testing::ValuesIn(ExactCases()),
                         [](const testing::TestParamInfo<ExactCase>& info) { return info.param.name; });

TEST(Canvas, AStraightEdgeThroughAPixelCentreCoversHalfOfIt) {
    art::Canvas c(20, 20);
    // The edge at x = 10.5 runs through the centre of pixel 10, giving 0.5. The centres of pixels
    // 9 and 11 are a whole unit away, giving 1 and 0.
    c.FillPolygon({{0, 0}, {10.5f, 0}, {10.5f, 20}, {0, 20}}, kWhite);
    EXPECT_NEAR(AlphaAt(c, 9, 10), 1.0f, 0.01f);
    EXPECT_NEAR(AlphaAt(c, 10, 10), 0.5f, 0.01f);
    EXPECT_EQ(AlphaAt(c, 11, 10), 0.0f);
}

TEST(Canvas, FeatherSoftensTheEdgeButKeepsTheArea) {
    art::Canvas sharp(200, 200), soft(200, 200);
    sharp.FillCircle({100, 100}, 50, kWhite);
    soft.SetFeather(12);
    soft.FillCircle({100, 100}, 50, kWhite);
    EXPECT_NEAR(Area(soft.Image()), Area(sharp.Image()), Area(sharp.Image()) * 0.01);
    // The outline crosses at x = 150 and the ramp reaches 6 to each side. Pixel 154 is about 4.5
    // outside, near 0.125; pixel 147 is about 2.5 inside, near 0.71.
    EXPECT_GT(AlphaAt(soft, 154, 100), 0.0f);  // beyond the sharp outline
    EXPECT_LT(AlphaAt(soft, 147, 100), 0.99f);
}

TEST(Canvas, ShapesReachingPastTheEdgesAreClipped) {
    art::Canvas c(50, 50);
    c.FillCircle({0, 0}, 30, kWhite);
    c.FillRoundedRect(-100, 40, 400, 100, 10, kWhite);
    // A quarter disc of about 706.9 plus the ten bottom rows of 50 pixels. The shapes do not meet,
    // and the rectangle's round corners lie off the canvas.
    EXPECT_NEAR(Area(c.Image()), kPi * 900 / 4 + 50 * 10, 5);
    EXPECT_EQ(AlphaAt(c, 49, 20), 0.0f);
}

TEST(Canvas, OverCombinesCoverageLikeStackedGlass) {
    art::Canvas c(4, 4);
    c.Fill(art::Color{1, 0, 0, 0.5f});
    c.Fill(art::Color{0, 0, 1, 0.5f});
    const art::Color p = c.Get(1, 1);
    // The second layer covers half of what the first left open: 0.5 + 0.5 * 0.5. Get returns the
    // colour with alpha divided out.
    EXPECT_NEAR(p.a, 0.75f, 0.005f);
    // The top layer weighs 0.5, the bottom 0.25 of the result's 0.75.
    EXPECT_NEAR(p.b, 2.0f / 3, 0.01f);
    EXPECT_NEAR(p.r, 1.0f / 3, 0.01f);
}

TEST(Canvas, AtopPaintsOnlyWhereCoveredAndKeepsTheSilhouette) {
    art::Canvas c(40, 40);
    c.FillCircle({20, 20}, 10, art::Color{0, 0, 1, 1});
    // A rim pixel just short of full coverage, noted before the fill so that any change to its
    // alpha shows.
    const float edge = AlphaAt(c, 29, 20);
    c.SetBlend(art::Blend::Atop);
    c.Fill(art::Color{1, 0, 0, 1});
    EXPECT_EQ(AlphaAt(c, 2, 2), 0.0f);
    EXPECT_EQ(AlphaAt(c, 29, 20), edge);
    EXPECT_NEAR(c.Get(20, 20).r, 1.0f, 0.005f);
}

TEST(Canvas, EraseCutsAHole) {
    art::Canvas c(40, 40);
    c.Fill(kWhite);
    c.SetBlend(art::Blend::Erase);
    c.FillCircle({20, 20}, 8, kWhite);
    EXPECT_EQ(AlphaAt(c, 20, 20), 0.0f);
    EXPECT_EQ(AlphaAt(c, 2, 2), 1.0f);
}

TEST(Canvas, AddBrightensWhatIsThere) {
    art::Canvas c(4, 4);
    c.Fill(art::Color{0.2f, 0.2f, 0.2f, 1});
    c.SetBlend(art::Blend::Add);
    c.Fill(art::Color{0.5f, 0, 1, 0.5f});
    const art::Color p = c.Get(0, 0);
    // The added colour is weighted by its alpha: 0.2 + 0.5 * 0.5 for red and 0.2 + 1 * 0.5 for
    // blue, while the alpha underneath stays.
    EXPECT_NEAR(p.r, 0.45f, 0.005f);
    EXPECT_NEAR(p.g, 0.2f, 0.005f);
    EXPECT_NEAR(p.b, 0.7f, 0.005f);
    EXPECT_EQ(p.a, 1.0f);
}

TEST(Canvas, GlowFadesToNothingAtItsRadius) {
    art::Canvas c(64, 64);
    c.Glow({32, 32}, 20, kWhite);
    EXPECT_GT(AlphaAt(c, 32, 32), 0.9f);
    // This pixel's centre is about 19.5 from the glow's, just within the radius, and must already
    // read exactly 0.
    EXPECT_EQ(AlphaAt(c, 32, 12), 0.0f);
    EXPECT_GT(AlphaAt(c, 32, 40), AlphaAt(c, 32, 46));
}

TEST(Canvas, LinearGradientRunsBetweenItsEnds) {
    art::Canvas c(100, 1);
    c.Fill(art::Paint::Linear(0, 0, 100, 0, {{0, art::Color{0, 0, 0, 1}}, {1, art::Color{1, 1, 1, 1}}}));
    // Pixel 0 is sampled at 0.5 of 100, hence 0.005 rather than 0; likewise pixel 99 gives 0.995
    // rather than 1.
    EXPECT_NEAR(c.Get(0, 0).r, 0.005f, 0.005f);
    EXPECT_NEAR(c.Get(49, 0).r, 0.495f, 0.005f);
    EXPECT_NEAR(c.Get(99, 0).r, 0.995f, 0.005f);
}

}  // namespace
