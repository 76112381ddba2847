/*
 * Checks how a sprite's opaque pixels become a convex polygon and how that polygon serves as a
 * collider. The tests paint small pictures, wrap them with SpriteOf and judge the traced outline
 * by its vertices, area and turning direction, since its exact points depend on pixel steps.
 * ConvexHull and ReduceHull are also tested on bare points, the latter bringing a hull down to a
 * given number of vertices. The last test puts a traced shape into a scene and finds its edge with
 * a ray.
 */
#include "platform/physics/Outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Image.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineFixture.h"

using gf::Image;
using gf::Sprite;
using gf::Vec2;

namespace {

constexpr uint32_t kOpaque = 0xFFFFFFFFu;

/// A picture with an opaque disc in the middle and transparent margins around it.
std::shared_ptr<Image> Disc(int size, float radius, uint32_t colour = kOpaque) {
    auto img = std::make_shared<Image>(size, size);
    const float c = float(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, half a pixel in from its corner, so the disc is
            // symmetric about the picture's middle.
            const float dx = float(x) + 0.5f - c, dy = float(y) + 0.5f - c;
            if (dx * dx + dy * dy <= radius * radius) img->At(x, y) = colour;
        }
    return img;
}

// With the defaults one pixel is one unit and the origin is the picture's centre, so expected
// values can be read as pixel distances from the middle.
Sprite SpriteOf(std::shared_ptr<const Image> image, Vec2 pivot = {0.5f, 0.5f}, float ppu = 1) {
    Sprite s;
    s.image = std::move(image);
    s.pivot = pivot;
    s.pixelsPerUnit = ppu;
    return s;
}

// Twice the signed area of the triangle o, a, b: positive when the path turns left at a, negative
// when it turns right, zero on a straight line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float Area(const std::vector<Vec2>& p) {
    float a = 0;
    // Sums the triangles between the origin and each edge, wrapping from the last vertex to the
    // first. The result is negative for a clockwise polygon, so the area checks below also fail on
    // the wrong direction.
    for (size_t i = 0; i < p.size(); ++i) a += Cross({0, 0}, p[i], p[(i + 1) % p.size()]);
    return a / 2;
}

/// Strictly convex and counter-clockwise: every turn is to the left.
void ExpectConvexCounterClockwise(const std::vector<Vec2>& p) {
    ASSERT_GE(p.size(), 3u);
    for (size_t i = 0; i < p.size(); ++i)
        EXPECT_GT(Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]), 0) << "at vertex " << i;
}

TEST(Outline, ADiscWithTransparentMarginsGivesATightConvexOctagonAtMost) {
    const float r = 20;
    const std::vector<Vec2> outline = gf::TraceOutline(SpriteOf(Disc(64, r)));
    EXPECT_LE(outline.size(), size_t(gf::kMaxPolygonVertices));
    ExpectConvexCounterClockwise(outline);
    for (const Vec2& v : outline) {
        // Inside the opaque part (a pixel's corner at most beyond it), not at the picture's edge.
        EXPECT_LE(v.Length(), r + 1.5f) << v.x << ", " << v.y;
        EXPECT_GE(v.Length(), r - 4.0f) << v.x << ", " << v.y;
    }
    const float disc = std::numbers::pi_v<float> * r * r;
    // A regular octagon inside a circle covers about 90 percent of it, and one drawn around it
    // about 105 percent, so the bounds leave room for pixel steps on both sides.
    EXPECT_GT(Area(outline), 0.85f * disc);
    EXPECT_LT(Area(outline), 1.15f * disc);
}

TEST(Outline, FollowsTheOpaquePartAndTurnsImageRowsIntoYUp) {
    // An opaque block in the top-left quarter of a 40 x 20 picture: rows 0..9, columns 0..19.
    auto img = std::make_shared<Image>(40, 20);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) img->At(x, y) = kOpaque;
    const std::vector<Vec2> outline = gf::TraceOutline(SpriteOf(img));
    ASSERT_EQ(outline.size(), 4u);
    for (const Vec2& v : outline) {
        // Pivot at the centre (20, 10): the block spans x -20..0 and, y up, 0..10.
        EXPECT_TRUE(v.x == -20 || v.x == 0) << v.x;
        // Rows count downwards from the top, so row 0 begins at y = 10 and the block's lower edge,
        // after row 9, is at y = 0. Without the flip the block would span -10 to 0.
        EXPECT_TRUE(v.y == 0 || v.y == 10) << v.y;
    }
    EXPECT_FLOAT_EQ(Area(outline), 200);
}

TEST(Outline, ScalesWithPixelsPerUnitAndMovesWithThePivot) {
    auto img = std::make_shared<Image>(10, 10, kOpaque);
    // The pivot is the lower left corner, so nothing is negative, and 10 pixels at 2 per unit give
    // 5 units.
    for (const Vec2& v : gf::TraceOutline(SpriteOf(img, {0, 0}, 2))) {
        EXPECT_TRUE(v.x == 0 || v.x == 5) << v.x;
        EXPECT_TRUE(v.y == 0 || v.y == 5) << v.y;
    }
}

TEST(Outline, IgnoresFaintPixelsAndIsEmptyWithoutOpaqueOnes) {
    EXPECT_TRUE(gf::TraceOutline(SpriteOf(std::make_shared<Image>(16, 16))).empty());
    // Alpha 10 of 255 is too faint to count, so this disc gives no outline, just like the blank
    // picture above.
    EXPECT_TRUE(gf::TraceOutline(SpriteOf(Disc(16, 6, Image::Rgba(255, 255, 255, 10)))).empty());
    EXPECT_TRUE(gf::TraceOutline(Sprite{}).empty()) << "a sprite without a picture";
    // A faint glow around a solid core: only the core counts.
    auto img = Disc(64, 30, Image::Rgba(255, 255, 255, 8));
    for (int y = 27; y < 37; ++y)
        for (int x = 27; x < 37; ++x) img->At(x, y) = kOpaque;
    // The core covers pixels 27 to 36, which is 27 to 37 in edges; less the centre at 32 that is
    // -5 to 5. The glow would reach 30.
    for (const Vec2& v : gf::TraceOutline(SpriteOf(img))) {
        EXPECT_LE(std::fabs(v.x), 5.0f);
        EXPECT_LE(std::fabs(v.y), 5.0f);
    }
}

TEST(Outline, TheCachedOutlineIsTheTracedOneAndFollowsThePicture) {
    const Sprite a = SpriteOf(Disc(32, 10));
    const Sprite b = SpriteOf(Disc(32, 14));
    EXPECT_EQ(gf::CachedOutline(a), gf::TraceOutline(a));
    EXPECT_EQ(gf::CachedOutline(b), gf::TraceOutline(b));
    // The same address twice: the second call returns the stored outline and does not trace again.
    EXPECT_EQ(&gf::CachedOutline(a), &gf::CachedOutline(a));
}

TEST(Hull, DropsInnerAndCollinearPointsAndGoesCounterClockwise) {
    // (2, 0) lies on the bottom edge, (2, 2) and (1, 3) are inside, and (0, 4) comes twice. The
    // four corners remain, starting from (0, 0).
    const std::vector<Vec2> hull = gf::ConvexHull({{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {1, 3}, {0, 4}});
    EXPECT_EQ(hull, (std::vector<Vec2>{{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
}

TEST(Hull, ReducingKeepsItConvexAndLosesLittleArea) {
    std::vector<Vec2> circle;
    for (int i = 0; i < 40; ++i) {
        const float a = float(i) * 2 * std::numbers::pi_v<float> / 40;
        circle.push_back({100 * std::cos(a), 100 * std::sin(a)});
    }
    const std::vector<Vec2> hull = gf::ConvexHull(circle);
    const std::vector<Vec2> reduced = gf::ReduceHull(hull, 8);
    ASSERT_EQ(reduced.size(), 8u);
    ExpectConvexCounterClockwise(reduced);
    // Eight evenly spread points of these 40 keep about 90 percent of the area, so the bound
    // allows a less even choice but not a lopsided one.
    EXPECT_GT(Area(reduced), 0.85f * Area(hull));
    EXPECT_EQ(gf::ReduceHull(reduced, 8), reduced) << "nothing to drop";
}

class OutlineColliderTest : public EngineFixture {};

TEST_F(OutlineColliderTest, AColliderFromASpriteTouchesAtTheDiscNotAtThePicturesEdge) {
    Load([](gf::Scene&) {});
    const Sprite disc = SpriteOf(Disc(64, 20));
    gf::SceneObject& rock = scene().CreateObject("Rock");
    rock.SetPosition({500, 500, 0});
    auto& collider = rock.AddComponent<gf::Collider>(disc);
    EXPECT_EQ(collider.Points(), gf::TraceOutline(disc));
    // Starts left of the rock at the height of its centre. The disc's edge is at 500 - 20 = 480,
    // the picture's at 500 - 32 = 468, so the tolerance tells them apart.
    const gf::RayHit hit = gf::Physics::Raycast({0, 500}, {1, 0}, 1000, 0xFFFFFFFFu);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 480, 1.5f) << "the transparent margin is not part of the shape";
    rock.SetLocalScale({2, 2, 1});
    // Doubled, the edge is at 500 - 40 = 460. The tolerance doubles too, as the pixel steps grow
    // with the object.
    EXPECT_NEAR(gf::Physics::Raycast({0, 500}, {1, 0}, 1000, 0xFFFFFFFFu).point.x, 460, 3.0f) << "scales with its object";
}

}  // namespace
