#include "scene/art/StampPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kW = 300, kH = 200;

struct Star {
    art::Point at;
    float radius;
    art::Color color;
};

// Stars apart from each other, some cut by the field's edges, on fractional positions.
const std::vector<Star> kStars = {
    {{20.3f, 30.7f}, 2.4f, {1, 1, 1, 0.9f}},  {{150.5f, 100.25f}, 6.1f, {0.6f, 0.8f, 1, 1}},
    {{298.9f, 50.1f}, 3.3f, {1, 0.9f, 0.7f, 0.6f}}, {{80.0f, 198.6f}, 4.0f, {1, 1, 1, 1}},
    {{240.2f, 1.1f}, 1.2f, {0.9f, 0.9f, 1, 0.5f}},
};

void DrawStar(art::Canvas& c, art::Point at, const Star& s) {
    c.Glow(at, s.radius * 3, s.color.WithAlpha(s.color.a * 0.35f), 2);
    c.FillCircle(at, s.radius, s.color);
}

// The field as a sheet shows it: each stamp's pixels at its place, y up from the bottom.
gf::Image Composed(const gf::StampSheet& sheet) {
    gf::Image field(kW, kH);
    for (const gf::StampSheet::Stamp& s : sheet.stamps)
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                const int fx = int(s.at.x) + x, fy = kH - int(s.at.y) - s.height + y;
                if (fx >= 0 && fy >= 0 && fx < kW && fy < kH) field.At(fx, fy) = sheet.picture->At(s.x + x, s.y + y);
            }
    return field;
}

// The whole point of stamps: the field drawn from them is the field drawn at once, pixel for pixel,
// whatever the fractions of the stars' positions.
TEST(StampPacker, StampsShowTheFieldAsDrawnWhole) {
    art::Canvas whole(kW, kH);
    art::StampPacker packer(kW, kH);
    for (const Star& s : kStars) {
        DrawStar(whole, s.at, s);
        packer.Add(s.at, s.radius * 3 + 1, [&](art::Canvas& c, art::Point at) { DrawStar(c, at, s); });
    }
    const gf::StampSheet sheet = packer.Pack();
    ASSERT_EQ(sheet.stamps.size(), kStars.size());
    const gf::Image field = Composed(sheet);
    int visible = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t expected = whole.Image().At(x, y);
            if (gf::Image::Alpha(expected) == 0) {
                EXPECT_EQ(gf::Image::Alpha(field.At(x, y)), 0) << x << ", " << y;
                continue;
            }
            ++visible;
            EXPECT_EQ(field.At(x, y), expected) << x << ", " << y;
        }
    EXPECT_GT(visible, 100);
}

// Stamps that touched in the picture would bleed into each other when the sheet is scaled smoothly.
TEST(StampPacker, StampsLieApartInsideThePicture) {
    art::StampPacker packer(kW, kH);
    for (int i = 0; i < 200; ++i) {
        const Star s{{float(i % 20) * 15 + 0.4f, float(i / 20) * 19 + 0.7f}, 1.0f + float(i % 7) * 0.6f, {1, 1, 1, 1}};
        packer.Add(s.at, s.radius * 3 + 1, [&](art::Canvas& c, art::Point at) { DrawStar(c, at, s); });
    }
    const gf::StampSheet sheet = packer.Pack();
    ASSERT_EQ(sheet.stamps.size(), 200u);
    const gf::Image& picture = *sheet.picture;
    std::vector<int> owner(picture.Pixels().size(), -1);
    for (size_t i = 0; i < sheet.stamps.size(); ++i) {
        const gf::StampSheet::Stamp& s = sheet.stamps[i];
        ASSERT_GE(s.x, 1);
        ASSERT_GE(s.y, 1);
        ASSERT_LE(s.x + s.width, picture.width - 1);
        ASSERT_LE(s.y + s.height, picture.height - 1);
        for (int y = s.y - 1; y <= s.y + s.height; ++y)
            for (int x = s.x - 1; x <= s.x + s.width; ++x) {
                int& o = owner[size_t(y) * size_t(picture.width) + size_t(x)];
                const bool inside = x >= s.x && y >= s.y && x < s.x + s.width && y < s.y + s.height;
                if (!inside) continue;
                EXPECT_EQ(o, -1) << "stamps " << o << " and " << i << " overlap";
                o = int(i);
            }
    }
    // Nor may another stamp lie in the ring of one pixel around a stamp.
    for (size_t i = 0; i < sheet.stamps.size(); ++i) {
        const gf::StampSheet::Stamp& s = sheet.stamps[i];
        for (int y = s.y - 1; y <= s.y + s.height; ++y)
            for (int x = s.x - 1; x <= s.x + s.width; ++x) {
                const int o = owner[size_t(y) * size_t(picture.width) + size_t(x)];
                EXPECT_TRUE(o == -1 || o == int(i)) << "stamp " << i << " touches stamp " << o;
            }
    }
}

TEST(StampPacker, NothingPaintedMakesNoStamp) {
    art::StampPacker packer(kW, kH);
    packer.Add({50, 50}, 4, [](art::Canvas&, art::Point) {});
    packer.Add({60, 60}, 4, [](art::Canvas& c, art::Point at) { c.FillCircle(at, 2, art::Color{1, 1, 1, 1}); });
    EXPECT_EQ(packer.Pack().stamps.size(), 1u);
}

}  // namespace
