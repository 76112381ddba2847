/*
 * Checks how an anchor moves or stretches a rectangle laid out on the 1950 x 1080 field when the
 * visible area is larger than the field. A rectangle is x, y, width, height with y pointing up,
 * and an anchored edge keeps its distance from the matching visible edge.
 */
#include "platform/ui/Anchor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using gf::Anchor;
using gf::Rect;

namespace {

// A 2400 x 1080 phone shows 225 units beyond either side of the field; a 4:3 tablet about 191
// above and below it.
constexpr Rect kPhone{-225, 0, 2400, 1080};
// The field's full width at 4:3 makes 1950 * 3 / 4 = 1462.5 high, which is 191.25 more on either
// side.
constexpr Rect kTablet{0, -191.25f, 1950, 1462.5f};
// Its margins are 50 to the field's right edge, 70 to the top, 1800 to the left and 950 to the
// bottom.
constexpr Rect kButton{1800, 950, 100, 60};  // laid out near the field's top-right corner

struct AnchorCase {
    const char* name;
    Anchor anchor;
    Rect visible;
    Rect placed;
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class AnchorPlacement : public testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorPlacement, MovesWithItsEdgesByTheirMargins) {
    const AnchorCase& c = GetParam();
    EXPECT_EQ(c.anchor.Apply(kButton, c.visible), c.placed);
}

// On the phone the right edge is at 2175, so kTopRight gives x = 2175 - 50 - 100 = 2025. On the
// tablet the top is at 1271.25, so y = 1271.25 - 70 - 60 = 1141.25. kStretch holds both margins,
// so the size changes: from 1575 to 2125 on the phone is a width of 550.
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorPlacement,
    testing::Values(AnchorCase{"CentreStaysWithTheField", {}, kPhone, kButton},
                    AnchorCase{"TopRightOnAPhone", Anchor::kTopRight, kPhone, {2025, 950, 100, 60}},
                    AnchorCase{"TopLeftOnAPhone", Anchor::kTopLeft, kPhone, {1575, 950, 100, 60}},
                    AnchorCase{"TopOnAPhoneStays", Anchor::kTop, kPhone, kButton},
                    AnchorCase{"TopRightOnATablet", Anchor::kTopRight, kTablet, {1800, 1141.25f, 100, 60}},
                    AnchorCase{"BottomRightOnATablet", Anchor::kBottomRight, kTablet, {1800, 758.75f, 100, 60}},
                    AnchorCase{"RightOnATabletStays", Anchor::kRight, kTablet, kButton},
                    AnchorCase{"StretchOnAPhone", Anchor::kStretch, kPhone, {1575, 950, 550, 60}},
                    AnchorCase{"StretchOnATablet", Anchor::kStretch, kTablet, {1800, 758.75f, 100, 442.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Anchor, AScreenVeilStretchedCoversExactlyTheScreen) {
    for (const Rect& visible : {kPhone, kTablet}) EXPECT_EQ(Anchor::kStretch.Apply({0, 0, 1950, 1080}, visible), visible);
}

TEST(Anchor, WithoutMarginsNoAnchorMovesAnything) {
    constexpr Rect field{0, 0, 1950, 1080};
    // 33.3 and 0.7 have no exact float form, so a size rebuilt from rounded edges could differ
    // from the one given.
    const Rect odd{12.375f, 1001.0625f, 33.3f, 0.7f};
    using X = Anchor::X;
    using Y = Anchor::Y;
    for (X x : {X::Centre, X::Left, X::Right, X::Stretch})
        for (Y y : {Y::Centre, Y::Bottom, Y::Top, Y::Stretch}) EXPECT_EQ((Anchor{x, y}.Apply(odd, field)), odd);
}

}  // namespace
