/*
 * Checks a software routine that copies an ARGB picture into a pixel array, optionally turned,
 * flipped, resized, tinted, clipped or cut along a line. Targets are square arrays filled with one
 * known colour, so a pixel that was touched shows by its value. For turned copies the reference is
 * SDL's software renderer; for the clip, the cutting line and the extent it is a plain calculation
 * made pixel by pixel. The extent is tested twice, for its numbers and then for leaving the drawn
 * result unchanged.
 */
#include "platform/sdl/TurnedBlit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using gf::TurnedBlit;

namespace {

constexpr int kSize = 160;  // the target, square
// The same opaque colour that SdlsOwn clears its surface to; the two have to change together, or
// every undrawn pixel would count as a difference.
constexpr uint32_t kBackground = 0xFF204060u;

// A 40 x 24 picture in four quadrants, so that a turn the wrong way or a wrong flip shows.
std::vector<uint32_t> Quadrants(uint32_t alpha) {
    std::vector<uint32_t> px(40 * 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            // The halves meet at x = 20 and y = 12, and the alpha goes above the colour in the top
            // byte. A flip across moves the red of (0, 0) to the right-hand side, where green was.
            const uint32_t rgb = y < 12 ? (x < 20 ? 0xE04020u : 0x20E040u) : (x < 20 ? 0x3050F0u : 0xF0F0F0u);
            px[size_t(y * 40 + x)] = alpha << 24 | rgb;
        }
    return px;
}

// The alpha here is the picture's own, while mods.a fades the whole copy on top of it, so the two
// can be tried together.
struct Case {
    const char* name;
    double degrees;
    bool flipX, flipY;
    int w, h;  // drawn size; the picture is 40 x 24
    TurnedBlit::Mods mods;
    uint32_t alpha;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// What SDL's software renderer draws for the same turned copy.
std::vector<uint32_t> SdlsOwn(const Case& c, const std::vector<uint32_t>& picture) {
    // The software renderer draws straight into this surface, whose pixels are read back at the
    // end. Its format has the same 32-bit layout as the vectors, so they can be copied without
    // conversion.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(r, 0x20, 0x40, 0x60, 0xFF);
    SDL_RenderClear(r);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 24);
    SDL_UpdateTexture(t, nullptr, picture.data(), 40 * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(t, c.mods.r, c.mods.g, c.mods.b);
    SDL_SetTextureAlphaMod(t, c.mods.a);
    // The place has to agree with the one the test gives to Draw: top left at (50, 60), turned
    // about the middle. SDL takes the centre relative to the rectangle, not to the target.
    const SDL_FRect dst{50, 60, float(c.w), float(c.h)};
    const SDL_FPoint centre{float(c.w) * 0.5f, float(c.h) * 0.5f};
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(r, t, nullptr, &dst, c.degrees, &centre, SDL_RendererFlip(flip));
    // SDL may queue drawing commands; the flush carries them out before the surface is read.
    SDL_RenderFlush(r);
    std::vector<uint32_t> out(size_t(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        std::memcpy(&out[size_t(y * kSize)], static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, kSize * 4);
    // The texture belongs to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return out;
}

// Shifts 0, 8 and 16 compare blue, green and red; the alpha byte is left out.
bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

class TurnedBlitMatchesSdl : public testing::TestWithParam<Case> {};

// Both sample the nearest source pixel, from slightly different points: they may differ only
// along the picture's edges and the seams between its quadrants, and blend the same.
TEST_P(TurnedBlitMatchesSdl, OnEveryPixelButAlongEdges) {
    const Case& c = GetParam();
    const std::vector<uint32_t> picture = Quadrants(c.alpha);
    std::vector<uint32_t> ours(size_t(kSize * kSize), kBackground);
    // The source is given as pixels, width, height and row length, the target as pixels, row
    // length and clip rectangle, with row lengths counted in pixels. The clip here is the whole
    // target.
    TurnedBlit::Draw({picture.data(), 40, 24, 40}, {ours.data(), kSize, 0, 0, kSize, kSize},
                     {50, 60, float(c.w), float(c.h), float(c.w) * 0.5f, float(c.h) * 0.5f, c.degrees, c.flipX, c.flipY}, c.mods,
                     true);
    const std::vector<uint32_t> sdl = SdlsOwn(c, picture);
    int differing = 0, drawn = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        // A tolerance of 1 per channel leaves room for rounding in the blend, while a pixel taken
        // from the wrong quadrant is far outside it.
        differing += !Near(ours[i], sdl[i], 1);
        drawn += ours[i] != kBackground;
    }
    // Keeps an empty result from passing: a 40 x 24 copy covers 960 pixels and has to change more
    // than 864.
    EXPECT_GT(drawn, c.w * c.h * 9 / 10);
    // Two edges' and two seams' worth of pixels.
    EXPECT_LE(differing, 2 * (c.w + c.h)) << "of " << drawn << " drawn";
}

// The copies fit the target at any angle, so no edge is lost to the clip: the largest, 60 x 36 at
// (50, 60), turns about (80, 78) with its corners some 35 pixels away.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedBlitMatchesSdl,
    testing::Values(Case{"Upright", 0, false, false, 40, 24, {}, 255}, Case{"Quarter", 90, false, false, 40, 24, {}, 255},
                    Case{"ThirtySeven", 37, false, false, 40, 24, {}, 255}, Case{"Backwards", -123, false, false, 40, 24, {}, 255},
                    Case{"FlippedAcross", 37, true, false, 40, 24, {}, 255}, Case{"FlippedBoth", 200, true, true, 40, 24, {}, 255},
                    Case{"Scaled", 30, false, false, 60, 36, {}, 255}, Case{"Shrunk", 75, false, true, 30, 18, {}, 255},
                    Case{"TintedAndFaded", 52, false, false, 40, 24, {200, 255, 100, 180}, 255},
                    Case{"Translucent", 160, false, false, 40, 24, {255, 128, 255, 255}, 128},
                    // A particle: upright, resized, tinted and fading.
                    Case{"TintedAndResized", 0, false, false, 28, 17, {255, 180, 90, 140}, 200}),
    CaseName);

TEST(TurnedBlit, DrawsNothingOutsideItsClip) {
    const std::vector<uint32_t> picture = Quadrants(255);
    constexpr uint32_t kUntouched = 0x12345678u;
    std::vector<uint32_t> target(size_t(kSize * kSize), kUntouched);
    // Clipped to a 50 x 40 window that the turned picture overhangs on every side.
    const TurnedBlit::Target clipped{target.data(), kSize, 60, 70, 50, 40};
    // One angle alone need not fill the window: at 0 degrees the picture ends at row 107 and the
    // window at row 109. The 24 angles together have to reach all 2000 pixels, which the count at
    // the end demands.
    for (double degrees = 0; degrees < 360; degrees += 15)
        TurnedBlit::Draw({picture.data(), 40, 24, 40}, clipped, {45, 60, 80, 48, 40, 24, degrees}, {}, true);
    int inside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool in = x >= 60 && x < 110 && y >= 70 && y < 110;
            if (in) inside += target[size_t(y * kSize + x)] != kUntouched;
            else ASSERT_EQ(target[size_t(y * kSize + x)], kUntouched) << x << ", " << y;
        }
    EXPECT_EQ(inside, 50 * 40);
}

// A place that is not a number or lies far beyond any screen (a position gone wrong in the game's
// arithmetic, from a profile's extreme values) draws nothing, turned or not, and converts no
// such number to an int.
TEST(TurnedBlit, APlaceNotANumberOrFarOffDrawsNothing) {
    const std::vector<uint32_t> picture = Quadrants(255);
    constexpr uint32_t kUntouched = 0x12345678u;
    std::vector<uint32_t> target(size_t(kSize * kSize), kUntouched);
    const TurnedBlit::Target whole{target.data(), kSize, 0, 0, kSize, kSize};
    const float nan = std::nanf(""), inf = INFINITY;
    // Not-a-number and infinite values stand in turn in the position, size, centre or angle. The
    // finite ones matter too: 1e30 is a valid float, but converting it to an int is undefined
    // behaviour in C++.
    const std::vector<TurnedBlit::Place> places = {
        {nan, 60, 40, 24, 20, 12, 30}, {60, nan, 40, 24, 20, 12}, {60, 60, 40, 24, nan, 12},
        {60, 60, 40, 24, 20, 12, std::nan("")}, {inf, -inf, 40, 24, 20, 12, 45}, {60, 60, inf, 24, 20, 12, 10},
        {1e30f, 60, 40, 24, 20, 12, 30}, {60, -1e30f, 40, 24, 20, 12, 30}, {-3e38f, 3e38f, 40, 24, 20, 12},
        {60, 60, 40, 24, 1e30f, 12, 80}};
    // The draws share one target, so a pixel written by any of them is still visible in the single
    // count below.
    for (const TurnedBlit::Place& p : places)
        for (const bool blend : {true, false}) TurnedBlit::Draw({picture.data(), 40, 24, 40}, whole, p, {}, blend);
    EXPECT_EQ(std::count(target.begin(), target.end(), kUntouched), long(target.size()));
}

// The extent, pixel by pixel: every visible pixel widens it.
TurnedBlit::Extent ExtentPixelByPixel(const std::vector<uint32_t>& argb, int width, int height) {
    // Minimums start above any possible value and maximums below, so the first visible pixel sets
    // both. A picture with none keeps these values, and ExtentOf has to return the same: 7 x 5
    // gives 7, -1, 5, -1, 12, -1, 7, -5.
    TurnedBlit::Extent e{width, -1, height, -1, width + height, -1, width, -height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // An alpha of 1 is already visible; colour under an alpha of 0 is not.
            if ((argb[size_t(y * width + x)] >> 24) == 0) continue;
            e.minX = std::min(e.minX, x), e.maxX = std::max(e.maxX, x);
            e.minY = std::min(e.minY, y), e.maxY = std::max(e.maxY, y);
            // The sums and differences bound the picture along its diagonals, which cuts corners
            // off the upright box.
            e.minSum = std::min(e.minSum, x + y), e.maxSum = std::max(e.maxSum, x + y);
            e.minDiff = std::min(e.minDiff, x - y), e.maxDiff = std::max(e.maxDiff, x - y);
        }
    return e;
}

struct ExtentCase {
    const char* name;
    int width, height;
    std::vector<uint32_t> argb;
};

std::vector<ExtentCase> ExtentCases() {
    std::vector<ExtentCase> cases = {{"Empty", 7, 5, std::vector<uint32_t>(35, 0x00FFFFFFu)},
                                     {"Opaque", 7, 5, std::vector<uint32_t>(35, 0xFF000000u)},
                                     {"OnePixel", 7, 5, std::vector<uint32_t>(35, 0)}};
    // Reaches the third case by its place in the list. The pixel is (6, 3), so its x + y is 9 and
    // its x - y is 3.
    cases[2].argb[size_t(3 * 7 + 6)] = 0x01000000u;
    // Scattered specks and a slanted bar, so that the extremes of x + y and x - y fall on
    // different rows than those of x and y.
    ExtentCase scattered{"Scattered", 37, 23, std::vector<uint32_t>(37 * 23, 0)};
    // A fixed seed and wrapping unsigned arithmetic give the same specks on every run. About one
    // pixel in 29 is set, and the | 1 keeps a chosen one from getting alpha 0.
    unsigned seed = 12345;
    for (uint32_t& p : scattered.argb) {
        seed = seed * 1103515245u + 12345u;
        if ((seed >> 16) % 29 == 0) p = (((seed >> 8) & 0xFFu) | 1u) << 24;
    }
    // Runs from (30, 4) down to (16, 18): x + y stays at 34 while x - y falls from 26 to -2.
    for (int i = 0; i < 15; ++i) scattered.argb[size_t((4 + i) * 37 + 30 - i)] = 0xFF808080u;
    cases.push_back(std::move(scattered));
    return cases;
}

class Extent : public testing::TestWithParam<ExtentCase> {};

TEST_P(Extent, IsWhatEveryVisiblePixelWidensItTo) {
    const ExtentCase& c = GetParam();
    const TurnedBlit::Extent want = ExtentPixelByPixel(c.argb, c.width, c.height);
    const TurnedBlit::Extent got = TurnedBlit::ExtentOf(c.argb.data(), c.width, c.height);
    // Puts the eight numbers into one list, so a single comparison covers them and a failure
    // prints both lists whole.
    const auto fields = [](const TurnedBlit::Extent& e) {
        return std::vector<int>{e.minX, e.maxX, e.minY, e.maxY, e.minSum, e.maxSum, e.minDiff, e.maxDiff};
    };
    EXPECT_EQ(fields(got), fields(want));
}

INSTANTIATE_TEST_SUITE_P(Pictures, Extent, testing::ValuesIn(ExtentCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A round picture's extent leaves out its transparent corners and nothing else: the same
// pixels at any angle and size.
TEST(TurnedBlit, AnExtentChangesNoPixelDrawn) {
    constexpr int kDisc = 60;
    std::vector<uint32_t> disc(kDisc * kDisc, 0);
    // A disc of radius 24 about (30.3, 27.6), off the middle so that its margins differ. Its alpha
    // falls off towards the rim: 255 up to a distance of 19.75, 60 at 23.
    for (int y = 0; y < kDisc; ++y)
        for (int x = 0; x < kDisc; ++x)
            if (const double d = std::hypot(x - 30.3, y - 27.6); d < 24)
                disc[size_t(y * kDisc + x)] = uint32_t(std::min(255.0, (24 - d) * 60)) << 24 | 0x806040u;
    const TurnedBlit::Extent extent = TurnedBlit::ExtentOf(disc.data(), kDisc, kDisc);
    // Makes sure the extent is really tighter than the picture, or the comparison below would
    // prove nothing.
    EXPECT_GT(extent.minX, 0);
    EXPECT_LT(extent.maxDiff, kDisc - 1);
    for (double degrees = 0; degrees < 360; degrees += 7.3)
        for (const float size : {45.0f, 60.0f, 83.0f}) {
            std::vector<uint32_t> whole(size_t(kSize * kSize), kBackground), bounded = whole;
            const TurnedBlit::Place place{10.3f, 20.7f, size, size, size * 0.5f, size * 0.4f, degrees};
            // The same draw twice, first without the extent and then with it. The results must be
            // equal to the bit, as the extent may only spare work on transparent pixels.
            TurnedBlit::Draw({disc.data(), kDisc, kDisc, kDisc}, {whole.data(), kSize, 0, 0, kSize, kSize}, place, {}, true);
            TurnedBlit::Draw({disc.data(), kDisc, kDisc, kDisc, &extent}, {bounded.data(), kSize, 0, 0, kSize, kSize}, place, {}, true);
            ASSERT_EQ(bounded, whole) << degrees << " degrees at " << size;
        }
}

// A cool-down's sweep keeps one side of a line through its centre.
TEST(TurnedBlit, KeepsOnlyTheSideOfItsLineItIsAskedTo) {
    const std::vector<uint32_t> picture = Quadrants(255);
    // A pixel is kept where a * x + b * y + c is positive at its centre. For 1, 0, -70, column 70
    // gives 0.5 and stays, column 69 gives -0.5 and goes. With a of 1e-12, the line meets row 60
    // only at about x = 1.15e13, far outside the range of an int.
    struct Line {
        double a, b, c;
    };
    // The last two lie all but along the rows, as a sweep at twelve or six o'clock does.
    for (const Line line : {Line{1, 0, -70}, Line{-1, 0, 75}, Line{0.6, -0.8, 10}, Line{-0.8, -0.6, 120},
                            Line{1e-12, 1, -72}, Line{-1e-12, -1, 72}}) {
        std::vector<uint32_t> target(size_t(kSize * kSize), kBackground);
        TurnedBlit::Draw({picture.data(), 40, 24, 40}, {target.data(), kSize, 0, 0, kSize, kSize},
                         {.x = 50, .y = 60, .w = 40, .h = 24, .keepX = line.a, .keepY = line.b, .keepC = line.c}, {}, true);
        int kept = 0;
        for (int y = 60; y < 84; ++y)
            for (int x = 50; x < 90; ++x) {
                const double side = line.a * (x + 0.5) + line.b * (y + 0.5) + line.c;
                const bool drawn = target[size_t(y * kSize + x)] != kBackground;
                kept += drawn;
                // Within 1e-9 of the line neither outcome is demanded, since rounding would decide
                // it.
                if (side < -1e-9) {
                    EXPECT_FALSE(drawn) << x << ", " << y;
                } else if (side > 1e-9) {
                    EXPECT_TRUE(drawn) << x << ", " << y;
                }
            }
        EXPECT_GT(kept, 0);
    }
}

TEST(TurnedBlit, ACopyWithoutBlendingReplacesThePixelsItCovers) {
    std::vector<uint32_t> picture(40 * 24, 0x80FF0000u);  // half transparent red
    std::vector<uint32_t> target(size_t(kSize * kSize), kBackground);
    TurnedBlit::Draw({picture.data(), 40, 24, 40}, {target.data(), kSize, 0, 0, kSize, kSize}, {50, 60, 40, 24, 20, 12, 0}, {}, false);
    // Pixel (70, 72) is the middle of the copy and holds the source value itself, its half alpha
    // included, where blending would have mixed in the background. Pixel (95, 72) lies just past
    // the right edge at x = 90.
    EXPECT_EQ(target[size_t(72 * kSize + 70)], 0x80FF0000u);
    EXPECT_EQ(target[size_t(72 * kSize + 95)], kBackground);
}

}  // namespace
