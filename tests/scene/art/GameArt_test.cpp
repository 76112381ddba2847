/*
 * Checks the game's drawn pictures by their pixels: size, clear borders, shape, colour, seams and
 * repeatability, with limits instead of stored reference pictures. Most tests read the shared
 * instance behind Art(), by field or by name through List(); the tests about drawing on demand and
 * drawing alike build a GameArt of their own. Measure, Warmth and SeamRatio each boil a picture
 * down to a few numbers that the tests hold against limits. Star layers are kept as stamps, so
 * Composed lays them out on a field-sized picture before their edges are checked.
 */
#include "scene/art/GameArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

// Threads: the pictures are drawn ahead on several threads.

namespace {

// Opacity from 0 to 1. The byte values 0 and 255 give exactly 0.0f and 1.0f, which is why tests
// may compare with those two for equality.
float Alpha(const gf::Image& image, int x, int y) { return float(gf::Image::Alpha(image.At(x, y))) / 255.0f; }

struct Rgb {
    float r, g, b;
};

// Each channel is scaled to 0 to 1 and alpha is dropped, so callers filter out transparent pixels
// themselves.
Rgb ColourOf(uint32_t p) {
    return {float(gf::Image::Red(p)) / 255.0f, float(gf::Image::Green(p)) / 255.0f, float(gf::Image::Blue(p)) / 255.0f};
}

bool IsEmeraldGreen(uint32_t p) {
    const Rgb c = ColourOf(p);
    // Green must lead both other channels: (0.2, 0.7, 0.4) counts as emerald, while a greenish
    // gray such as (0.5, 0.6, 0.5) does not, being only 0.1 above red.
    return c.g > c.r + 0.2f && c.g > c.b + 0.1f;
}

// One instance serves most tests, so which of its pictures are already drawn depends on the tests
// that ran before.
const GameArt& Art() { return GameArt::Get(); }

const gf::Image& ByName(const std::string& name) {
    for (const GameArt::Named& n : Art().List())
        if (n.name == name) return *n.image;
    // A fatal assertion cannot be used in a function that returns a value, so an unknown name is
    // recorded as a failure and an empty picture is returned. It is static because the caller
    // keeps a reference to it.
    ADD_FAILURE() << "no picture " << name;
    static const gf::Image none;
    return none;
}

// The name is the one under which GameArt lists the picture, since ByName looks it up there.
struct SizeCase {
    std::string name;
    int width, height;
};

class GameArtSize : public testing::TestWithParam<SizeCase> {};

TEST_P(GameArtSize, HasItsSizeAndSomethingDrawn) {
    const gf::Image& image = ByName(GetParam().name);
    EXPECT_EQ(image.width, GetParam().width);
    EXPECT_EQ(image.height, GetParam().height);
    ASSERT_EQ(image.Pixels().size(), size_t(image.width) * size_t(image.height));
    const auto drawn = std::count_if(image.Pixels().begin(), image.Pixels().end(), [](uint32_t p) { return gf::Image::Alpha(p) > 0; });
    // The division is in whole numbers: the 900 by 700 panel needs more than 630 drawn pixels,
    // while for the 16 by 16 spark the limit is 0 and a single pixel is enough.
    EXPECT_GT(drawn, image.Pixels().size() / 1000) << "almost empty";
}

// The expected sizes serve twice: as the cases of GameArtSize and, by their count, as the check
// that the list of pictures is complete. A picture added to GameArt needs an entry here.
std::vector<SizeCase> SizeCases() {
    std::vector<SizeCase> cases = {
        {"playerShip", 170, 90},     {"shieldBubble", 230, 230},   {"targetIndicator", 70, 70},
        {"muzzleFlash", 40, 24},     {"playerBullet", 34, 10},     {"laserBeam", 64, 16},
        {"laserHit", 48, 48},        {"enemyShip", 160, 90},       {"enemyBullet", 28, 10},
        {"emerald", 46, 46},         {"spark", 16, 16},            {"smoke", 32, 32},
        {"buttonWide", 420, 120},    {"buttonSquare", 150, 150},   {"buttonRound", 150, 150},
        {"cooldownOverlay", 150, 150}, {"selectionFrame", 170, 170}, {"panel", 900, 700},
        {"screenDim", 195, 108},   {"progressFrame", 600, 36},   {"progressFill", 600, 36},   {"meterFill", 600, 36},
        {"toggleOff", 120, 60},      {"toggleOn", 120, 60},        {"sliderTrack", 500, 24},
        {"sliderFill", 500, 24},     {"sliderHandle", 56, 56},     {"levelPipFull", 28, 28},
        {"levelPipEmpty", 28, 28},   {"lifeFull", 56, 56},         {"lifeEmpty", 56, 56},
        {"emeraldIcon", 56, 56},     {"backgroundFar", 975, 540}, {"playerBulletHalo", 96, 36},
        {"enemyBulletHalo", 96, 36}, {"edgeFlash", 390, 216},
    };
    for (const char* icon : {"iconPause", "iconPlay", "iconHelp", "iconClose", "iconUpgrades", "iconReward", "iconMusic",
                             "iconSound", "iconMuteSlash", "iconFire", "iconShield", "iconBoost", "iconLaser", "iconLife",
                             "iconSlowMotion", "iconGlide", "iconStopwatch", "iconSettings", "iconCheck", "iconLock"})
        cases.push_back({icon, 96, 96});
    // These names must match the listed ones, brackets included; CaseName turns them into valid
    // test names later.
    for (int k = 0; k < 10; ++k) cases.push_back({"asteroids[" + std::to_string(k) + "]", 128, 128});
    for (int k = 0; k < 3; ++k) cases.push_back({"powerUps[" + std::to_string(k) + "]", 60, 60});
    return cases;
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so "asteroids[3]"
// becomes "asteroids_3".
std::string CaseName(const testing::TestParamInfo<SizeCase>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '[', '_');
    name.erase(std::remove(name.begin(), name.end(), ']'), name.end());
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, GameArtSize, testing::ValuesIn(SizeCases()), CaseName);

TEST(GameArt, ListsEveryPictureOnceUnderItsOwnName) {
    std::map<std::string, int> seen;
    for (const GameArt::Named& n : Art().List()) {
        ASSERT_NE(n.image, nullptr);
        ++seen[std::string(n.name)];
    }
    // The star sheets have no entry in SizeCases, hence the 2 on top. The map counts distinct
    // names, so a name listed twice does not hide a missing one; the loop below reports the
    // duplicate.
    EXPECT_EQ(seen.size(), SizeCases().size() + 2) << "every sized picture and the two star sheets";
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

// Sprites in the world: a collision outline is traced from their opaque pixels and they are scaled
// and turned, so nothing may touch the picture's edge.
class SpriteBorder : public testing::TestWithParam<std::string> {};

TEST_P(SpriteBorder, OutermostRowsAndColumnsAreFullyTransparent) {
    const gf::Image& image = ByName(GetParam());
    for (int x = 0; x < image.width; ++x) {
        EXPECT_EQ(Alpha(image, x, 0), 0.0f) << "top row, x " << x;
        EXPECT_EQ(Alpha(image, x, image.height - 1), 0.0f) << "bottom row, x " << x;
    }
    for (int y = 0; y < image.height; ++y) {
        EXPECT_EQ(Alpha(image, 0, y), 0.0f) << "left column, y " << y;
        EXPECT_EQ(Alpha(image, image.width - 1, y), 0.0f) << "right column, y " << y;
    }
}

// The laser beam is left out because its middle row is nearly opaque right to both ends, as the
// tiling test below demands. The name function wraps each string in a SizeCase only to reuse
// CaseName, which never reads the sizes.
INSTANTIATE_TEST_SUITE_P(
    WorldSprites, SpriteBorder,
    testing::Values("playerShip", "shieldBubble", "targetIndicator", "muzzleFlash", "playerBullet", "laserHit",
                    "enemyShip", "enemyBullet", "emerald", "spark", "smoke", "powerUps[0]", "powerUps[1]", "powerUps[2]",
                    "asteroids[0]", "asteroids[1]", "asteroids[2]", "asteroids[3]", "asteroids[4]", "asteroids[5]",
                    "asteroids[6]", "asteroids[7]", "asteroids[8]", "asteroids[9]", "playerBulletHalo",
                    "enemyBulletHalo"),
    [](const testing::TestParamInfo<std::string>& info) { return CaseName({SizeCase{info.param, 0, 0}, info.index}); });

TEST(GameArt, ShipsAreSolidInTheMiddle) {
    // The enemy ship and the rocks are probed at the exact centre of their pictures, the player's
    // ship 15 pixels to the right of it.
    EXPECT_EQ(Alpha(*Art().playerShip, 100, 45), 1.0f);
    EXPECT_EQ(Alpha(*Art().enemyShip, 80, 45), 1.0f);
    for (const auto& rock : Art().asteroids) EXPECT_EQ(Alpha(*rock, 64, 64), 1.0f);
}

// The smallest radius starts huge and the largest at 0, so the first ray measured replaces the
// starting values.
struct Silhouette {
    double area = 0;        // opaque pixels
    double hullArea = 0;    // of their convex hull
    double minRadius = 1e9, maxRadius = 0;  // of the outline, from the centre
};

// Points are pixel centres, while the area counts whole pixels. A solid 10 by 10 block therefore
// has area 100 but a hull of only 9 by 9, or 81, so the ratio of the two can exceed 1 for a convex
// shape.
Silhouette Measure(const gf::Image& image) {
    Silhouette s;
    std::vector<std::pair<double, double>> points;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (Alpha(image, x, y) >= 0.5f) {
                s.area += 1;
                points.push_back({x + 0.5, y + 0.5});
            }
    // The chain needs the points ordered by x and then y, but the scan above collects them row by
    // row.
    std::sort(points.begin(), points.end());
    // Andrew's monotone chain.
    std::vector<std::pair<double, double>> hull(points.size() * 2);
    size_t k = 0;
    const auto cross = [](auto o, auto a, auto b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    // The first pass runs from the leftmost point to the rightmost. Before each point is added in
    // the loop header, earlier ones that no longer make a strict turn are dropped, including
    // points on a straight line.
    for (size_t i = 0; i < points.size(); hull[k++] = points[i++])
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    // The way back starts at the last point but one, since the last already ends the first pass.
    // The bound t keeps this pass from removing anything the first one settled.
    for (size_t i = points.size() - 1, t = k + 1; i-- > 0; hull[k++] = points[i])
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    // The second pass ends by adding the starting point again, so that duplicate is cut off.
    hull.resize(k - 1);
    for (size_t i = 0; i < hull.size(); ++i) {
        const auto& a = hull[i];
        const auto& b = hull[(i + 1) % hull.size()];
        // The shoelace formula sums signed triangles; the sign depends on the direction round the
        // hull, so it is removed afterwards.
        s.hullArea += (a.first * b.second - b.first * a.second) * 0.5;
    }
    s.hullArea = std::abs(s.hullArea);
    // Outline radius by direction: the farthest opaque pixel along each of 72 rays.
    const double cx = image.width * 0.5, cy = image.height * 0.5;
    // The rays are 5 degrees apart.
    for (int i = 0; i < 72; ++i) {
        const double a = i * 2 * 3.14159265 / 72;
        double r = 0;
        // The ray advances a pixel at a time and tests the next position before counting it. It
        // ends at the first gap or at the picture's edge, so anything opaque beyond a gap is not
        // seen.
        while (true) {
            const int x = int(cx + std::cos(a) * (r + 1)), y = int(cy + std::sin(a) * (r + 1));
            if (x < 0 || y < 0 || x >= image.width || y >= image.height || Alpha(image, x, y) < 0.5f) break;
            r += 1;
        }
        s.minRadius = std::min(s.minRadius, r);
        s.maxRadius = std::max(s.maxRadius, r);
    }
    return s;
}

class AsteroidShape : public testing::TestWithParam<int> {};

// Irregular enough to read as rock, convex enough for one physics shape to fit it well.
TEST_P(AsteroidShape, IsAnIrregularButMostlyConvexRockAbout120Across) {
    const Silhouette s = Measure(*Art().asteroids[size_t(GetParam())]);
    // Dents take away area but leave the hull as it is, so a lower ratio means a more hollow
    // outline.
    EXPECT_GT(s.area / s.hullArea, 0.95) << "too concave";
    EXPECT_LT(s.minRadius / s.maxRadius, 0.93) << "too round";
    EXPECT_GT(s.minRadius / s.maxRadius, 0.6) << "too lumpy";
    // Radii are taken from the picture's centre, which lies 64 pixels from its sides, so the
    // farthest reach must be between 55 and 63 pixels.
    EXPECT_GE(s.maxRadius * 2, 110);
    EXPECT_LE(s.maxRadius * 2, 126);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AsteroidShape, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); });

// Average red minus blue over the rock itself, leaving out any emerald.
double Warmth(const gf::Image& image) {
    double sum = 0, count = 0;
    for (uint32_t p : image.Pixels()) {
        // Partly transparent pixels are skipped along with the emeralds, so the soft rim does not
        // shift the average.
        if (gf::Image::Alpha(p) < 255 || IsEmeraldGreen(p)) continue;
        const Rgb c = ColourOf(p);
        sum += c.r - c.b;
        count += 1;
    }
    // With no pixel counted this is 0 / 0, and the resulting NaN fails the gray and the brown
    // comparison alike.
    return sum / count;
}

TEST(GameArt, GrayAsteroidsAreNeutralOrCoolAndBrownOnesWarm) {
    for (int kind = 0; kind < 10; ++kind) {
        const double warmth = Warmth(*Art().asteroids[size_t(kind)]);
        // Kinds 4 to 7 are gray and the rest brown. The limits leave a gap, so a rock with a
        // warmth of 0.07 would fail as either kind.
        if (kind >= 4 && kind <= 7)
            EXPECT_LT(warmth, 0.04) << "gray kind " << kind;
        else
            EXPECT_GT(warmth, 0.1) << "brown kind " << kind;
    }
}

TEST(GameArt, OnlyKindsEightAndNineShowEmeralds) {
    for (int kind = 0; kind < 10; ++kind) {
        const gf::Image& rock = *Art().asteroids[size_t(kind)];
        const auto green = std::count_if(rock.Pixels().begin(), rock.Pixels().end(),
                                         [](uint32_t p) { return gf::Image::Alpha(p) > 128 && IsEmeraldGreen(p); });
        // Kinds 8 and 9 need a clearly visible amount of green, while a single green pixel fails
        // any other kind.
        if (kind >= 8)
            EXPECT_GT(green, 250) << "kind " << kind;
        else
            EXPECT_EQ(green, 0) << "kind " << kind;
    }
}

TEST(GameArt, PlayerIsCoolAndEnemyWarm) {
    // Averages the fully opaque pixels only, so neither the empty surroundings nor soft edges
    // count towards a ship's colour.
    const auto mean = [](const gf::Image& image) {
        Rgb sum{0, 0, 0};
        double count = 0;
        for (uint32_t p : image.Pixels())
            if (gf::Image::Alpha(p) == 255) {
                const Rgb c = ColourOf(p);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                count += 1;
            }
        return Rgb{float(sum.r / count), float(sum.g / count), float(sum.b / count)};
    };
    const Rgb player = mean(*Art().playerShip), enemy = mean(*Art().enemyShip);
    EXPECT_GT(player.b, player.r);
    EXPECT_GT(enemy.r, enemy.b + 0.2f);
}

TEST(GameArt, DrawsNoPictureBeforeItIsAskedForAndDrawAllDrawsEveryOne) {
    // A new instance is needed because other tests may already have had pictures of the shared one
    // drawn.
    const GameArt fresh;
    for (const GameArt::Named& n : fresh.List())
        EXPECT_EQ(n.image->Drawn(), n.name == "starsMid" || n.name == "starsNear") << n.name;  // a sheet's stamps need it
    fresh.DrawAll();
    for (const GameArt::Named& n : fresh.List()) EXPECT_TRUE(n.image->Drawn()) << n.name;
}

TEST(GameArt, DrawsTheSamePicturesEveryTime) {
    // A second instance draws everything anew, so equal pixels mean that the drawing depends on
    // nothing that changes between instances. The comparison goes by index, so the order of the
    // list must be the same too.
    const GameArt again;
    const std::vector<GameArt::Named> first = Art().List(), second = again.List();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_TRUE(first[i].image->Pixels() == second[i].image->Pixels()) << first[i].name;
    }
}

// Where two copies meet, the step from the last column (or row) to the first must be like the steps
// beside it on the same rows: a star cut off at one edge, or a gradient that does not match, shows as a
// step far larger than its neighbours.
double SeamRatio(const gf::Image& image, bool sideBySide) {
    // A line is a column when the copies stand side by side and a row when they are stacked; the
    // last line is then the one that meets the first of the next copy.
    const int lines = sideBySide ? image.width : image.height;
    const int along = sideBySide ? image.height : image.width;
    const auto at = [&](int line, int i) { return sideBySide ? image.At(line, i) : image.At(i, line); };
    const auto step = [&](int a, int b) {
        double sum = 0;
        for (int i = 0; i < along; ++i) {
            const uint32_t p = at(a, i), q = at(b, i);
            // All four bytes of the pixel are compared, so a jump in opacity counts as much as one
            // in colour.
            for (int shift : {0, 8, 16, 24}) sum += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
        }
        return sum;
    };
    const double seam = step(lines - 1, 0);
    const double beside = (step(lines - 2, lines - 1) + step(0, 1)) * 0.5;
    // The 1 keeps a flat picture from dividing by zero: its seam of 0 gives a ratio of 0.
    return seam / (beside + 1);
}

// The field scrolls sideways, so the far layer repeats side by side (its sky darkens upwards, so not
// one above the other).
TEST(GameArt, FarBackgroundRepeatsSideBySideWithoutASeam) { EXPECT_LT(SeamRatio(*Art().backgroundFar, true), 2.0); }

// A star layer as the field shows it: its stamps from the lower left, where the layer's copy beside
// it carries on whatever sticks out to the right; above and below, the field ends.
gf::Image Composed(const gf::StampSheet& sheet) {
    const int w = 1950, h = 1080;
    gf::Image field(w, h);
    for (const gf::StampSheet::Stamp& s : sheet.stamps) {
        // Stamps are placed from the lower left with y upwards, but picture rows count downwards.
        // A stamp 20 high at y 0 gets top 1060 and fills rows 1060 to 1079.
        const int left = int(s.at.x), top = h - int(s.at.y) - s.height;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                const uint32_t p = sheet.picture->At(s.x + x, s.y + y);
                // Columns wrap and rows are cut: with left at 1945, the stamp's column 10 lands in
                // column 5. Clear pixels are skipped so that a stamp's empty corners do not wipe
                // out a star already placed.
                if (top + y >= 0 && top + y < h && gf::Image::Alpha(p) != 0) field.At((left + x) % w, top + y) = p;
            }
    }
    return field;
}

// Star layers are mostly empty, so their seams are checked star by star: whatever reaches an edge with
// some strength carries on across it, as a star's glow never stops dead.
TEST(GameArt, StarsCrossingAnEdgeCarryOnAtTheOpposite) {
    int crossing = 0;
    for (const gf::StampSheet* sheet : {Art().starsMid.get(), Art().starsNear.get()}) {
        const gf::Image layer = Composed(*sheet);
        const int w = layer.width, h = layer.height;
        const auto check = [&](int x, int y, int ox, int oy) {
            // The faint rim of a glow may end at the edge: alpha bytes up to 12 are ignored, and
            // from 13 on the opposite pixel must show something.
            if (Alpha(layer, x, y) <= 0.05f) return;
            ++crossing;
            EXPECT_GT(Alpha(layer, ox, oy), 0.0f) << "cut off at " << x << ", " << y;
        };
        for (int y = 0; y < h; ++y) {
            // Both directions are checked, since a star may be stronger on either side of the
            // edge.
            check(w - 1, y, 0, y);
            check(0, y, w - 1, y);
        }
        for (int x = 0; x < w; ++x) {
            // Composed does not wrap rows, so a star across the top or bottom edge passes only if
            // the sheet holds another stamp for it at the opposite edge.
            check(x, h - 1, x, 0);
            check(x, 0, x, h - 1);
        }
    }
    EXPECT_GT(crossing, 0) << "no star reaches an edge, so nothing was checked";
}

// The measure itself: a gradient that does not come round fails it.
TEST(GameArt, SeamMeasureCatchesAGradientThatDoesNotWrap) {
    gf::Image layer(200, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) layer.At(x, y) = gf::Image::Rgba(uint8_t(x), 40, 80);
    // Neighbouring columns differ by 1 in red, which makes 100 over the 100 rows, while the seam
    // jumps from 199 to 0 and makes 19900. The ratio is 19900 / 101, about 197.
    EXPECT_GT(SeamRatio(layer, true), 4.0);
}

TEST(GameArt, FarBackgroundIsOpaque) {
    const gf::Image& far = *Art().backgroundFar;
    EXPECT_TRUE(std::all_of(far.Pixels().begin(), far.Pixels().end(), [](uint32_t p) { return gf::Image::Alpha(p) == 255; }));
}

// The nearer layers are lists of their stars so that they hold a small part of a picture the size of
// the field; every star of the field is still there.
TEST(GameArt, StarSheetsHoldAFractionOfTheFieldAndEveryStar) {
    for (const auto& [sheet, stars] : {std::pair{Art().starsMid.get(), 320}, std::pair{Art().starsNear.get(), 70}}) {
        // The limit is 105300 pixels, a twentieth of the field's 2106000.
        EXPECT_LT(sheet->picture->Pixels().size(), size_t(1950 * 1080) / 20);
        EXPECT_GE(sheet->stamps.size(), size_t(stars));
        // This allows 320 to 351 stamps for the middle layer and 70 to 76 for the near one.
        EXPECT_LT(sheet->stamps.size(), size_t(stars) * 11 / 10) << "only the stars near the top or bottom edge twice";
    }
}

TEST(GameArt, LaserBeamTilesAlongItsLength) {
    const gf::Image& beam = *Art().laserBeam;
    // The beam repeats along x, so its left and right ends must match, while its top and bottom
    // rows stay clear.
    EXPECT_LT(SeamRatio(beam, true), 2.0);
    for (int x = 0; x < beam.width; ++x) {
        EXPECT_EQ(Alpha(beam, x, 0), 0.0f);
        EXPECT_EQ(Alpha(beam, x, beam.height - 1), 0.0f);
        EXPECT_GT(Alpha(beam, x, beam.height / 2), 0.9f);
    }
}

TEST(GameArt, BarFillsSitInsideTheirFrame) {
    const gf::Image& frame = *Art().progressFrame;
    for (const gf::Image* fill : {Art().progressFill.get(), Art().meterFill.get()})
        for (int y = 0; y < fill->height; ++y)
            for (int x = 0; x < fill->width; ++x)
                if (Alpha(*fill, x, y) > 0) {
                    // Frame and fills are both 600 by 36, so a position means the same place in
                    // each. The frame's centre gives the opacity of its inside, and a fill pixel
                    // over the border or outside would meet a different one. The fatal assertion
                    // stops at the first such pixel instead of reporting thousands.
                    ASSERT_EQ(Alpha(frame, x, y), Alpha(frame, 300, 18)) << x << ", " << y;
                }
}

}  // namespace
