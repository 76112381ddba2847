#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using gf::Camera;
using gf::Rect;
using gf::Vec2;

namespace {

struct VisibleCase {
    const char* name;
    Vec2 screen;
    Rect visible;  // in field units
};

void PrintTo(const VisibleCase& c, std::ostream* os) { *os << c.name; }

class VisibleRect : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleRect, IsTheFieldAndTheMarginsBeyondIt) {
    const VisibleCase& c = GetParam();
    Camera camera;
    camera.SetScreenSize(c.screen);
    const Rect v = camera.VisibleRect();
    EXPECT_NEAR(v.x, c.visible.x, 0.01f);
    EXPECT_NEAR(v.y, c.visible.y, 0.01f);
    EXPECT_NEAR(v.w, c.visible.w, 0.01f);
    EXPECT_NEAR(v.h, c.visible.h, 0.01f);
    // Its corners are the screen's corners.
    const gf::Vec3 low = camera.WorldToScreenPoint({v.x, v.y, 0}), high = camera.WorldToScreenPoint({v.x + v.w, v.y + v.h, 0});
    EXPECT_NEAR(low.x, 0, 0.5f);
    EXPECT_NEAR(low.y, 0, 0.5f);
    EXPECT_NEAR(high.x, c.screen.x, 0.5f);
    EXPECT_NEAR(high.y, c.screen.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, VisibleRect,
    testing::Values(VisibleCase{"Field", {1950, 1080}, {0, 0, 1950, 1080}},
                    VisibleCase{"Phone2400x1080", {2400, 1080}, {-225, 0, 2400, 1080}},
                    VisibleCase{"Wide2560x1080", {2560, 1080}, {-305, 0, 2560, 1080}},
                    // The same shape scaled up by 4/3: 300 pixels on either side are 225 units.
                    VisibleCase{"Phone3200x1440", {3200, 1440}, {-225, 0, 2400, 1080}},
                    VisibleCase{"Tablet1440x1080", {1440, 1080}, {0, -191.25f, 1950, 1462.5f}},
                    VisibleCase{"Tv1920x1080", {1920, 1080}, {0, -8.4375f, 1950, 1096.875f}},
                    VisibleCase{"Portrait720x1280", {720, 1280}, {0, -1193.33f, 1950, 3466.67f}}),
    [](const auto& info) { return std::string(info.param.name); });

// On a screen of the field's own aspect there is no margin: not even the sliver that rounding
// the scale leaves, which would move every anchored element by a hair.
TEST(VisibleRectOfTheFieldsAspect, IsExactlyTheField) {
    for (Vec2 screen : {Vec2{1950, 1080}, Vec2{1300, 720}, Vec2{975, 540}, Vec2{3900, 2160}, Vec2{650, 360}}) {
        Camera camera;
        camera.SetScreenSize(screen);
        EXPECT_EQ(camera.VisibleRect(), (Rect{0, 0, 1950, 1080})) << screen.x << " x " << screen.y;
    }
}

}  // namespace
