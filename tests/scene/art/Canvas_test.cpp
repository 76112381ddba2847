#include "scene/art/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr float kPi = 3.14159265358979f;

// Covered area in pixels: the sum of alpha.
double Area(const gf::Image& image) {
    double sum = 0;
    for (uint32_t p : image.pixels) sum += double(gf::Image::Alpha(p)) / 255.0;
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
    EXPECT_NEAR(Area(c.Image()), GetParam().expected, GetParam().expected * 0.006);
}

const art::Color kWhite{1, 1, 1, 1};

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

TEST(Canvas, AStraightEdgeThroughAPixelCentreCoversHalfOfIt) {
    art::Canvas c(20, 20);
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
    EXPECT_GT(AlphaAt(soft, 154, 100), 0.0f);  // beyond the sharp outline
    EXPECT_LT(AlphaAt(soft, 147, 100), 0.99f);
}

TEST(Canvas, ShapesReachingPastTheEdgesAreClipped) {
    art::Canvas c(50, 50);
    c.FillCircle({0, 0}, 30, kWhite);
    c.FillRoundedRect(-100, 40, 400, 100, 10, kWhite);
    EXPECT_NEAR(Area(c.Image()), kPi * 900 / 4 + 50 * 10, 5);
    EXPECT_EQ(AlphaAt(c, 49, 20), 0.0f);
}

TEST(Canvas, OverCombinesCoverageLikeStackedGlass) {
    art::Canvas c(4, 4);
    c.Fill(art::Color{1, 0, 0, 0.5f});
    c.Fill(art::Color{0, 0, 1, 0.5f});
    const art::Color p = c.Get(1, 1);
    EXPECT_NEAR(p.a, 0.75f, 0.005f);
    // The top layer weighs 0.5, the bottom 0.25 of the result's 0.75.
    EXPECT_NEAR(p.b, 2.0f / 3, 0.01f);
    EXPECT_NEAR(p.r, 1.0f / 3, 0.01f);
}

TEST(Canvas, AtopPaintsOnlyWhereCoveredAndKeepsTheSilhouette) {
    art::Canvas c(40, 40);
    c.FillCircle({20, 20}, 10, art::Color{0, 0, 1, 1});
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
    EXPECT_NEAR(p.r, 0.45f, 0.005f);
    EXPECT_NEAR(p.g, 0.2f, 0.005f);
    EXPECT_NEAR(p.b, 0.7f, 0.005f);
    EXPECT_EQ(p.a, 1.0f);
}

TEST(Canvas, GlowFadesToNothingAtItsRadius) {
    art::Canvas c(64, 64);
    c.Glow({32, 32}, 20, kWhite);
    EXPECT_GT(AlphaAt(c, 32, 32), 0.9f);
    EXPECT_EQ(AlphaAt(c, 32, 12), 0.0f);
    EXPECT_GT(AlphaAt(c, 32, 40), AlphaAt(c, 32, 46));
}

TEST(Canvas, LinearGradientRunsBetweenItsEnds) {
    art::Canvas c(100, 1);
    c.Fill(art::Paint::Linear(0, 0, 100, 0, {{0, art::Color{0, 0, 0, 1}}, {1, art::Color{1, 1, 1, 1}}}));
    EXPECT_NEAR(c.Get(0, 0).r, 0.005f, 0.005f);
    EXPECT_NEAR(c.Get(49, 0).r, 0.495f, 0.005f);
    EXPECT_NEAR(c.Get(99, 0).r, 0.995f, 0.005f);
}

}  // namespace
