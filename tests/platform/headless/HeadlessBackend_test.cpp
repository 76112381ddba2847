/*
 * Checks that the game can be drawn without a window, by looking at the pixels. The fixture's
 * engine is stepped until there is something to see, BuildDrawList turns the current scene into a
 * draw list, and that is either saved as a PNG by the backend or drawn on a SoftwareCanvas. The
 * picture is judged by counts of colours and of bright or black pixels, not against a stored
 * image, so small changes in the art do not break the tests.
 */
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "platform/sdl/SoftwareCanvas.h"
#include "support/GameFixture.h"
#include "support/PngSize.h"
#include "support/TempDir.h"

namespace {

class HeadlessScreenshot : public GameFixture {};

TEST_F(HeadlessScreenshot, TheMainMenuIsSavedAtTheScreensSize) {
    Step(5);
    TempDir out;
    // The first two sizes share one shape, 65 to 36, at different scales; the square one has
    // another shape. All are written to the same path, so each save also has to replace the one
    // before.
    for (gf::Vec2 size : {gf::Vec2{1950, 1080}, gf::Vec2{1300, 720}, gf::Vec2{1000, 1000}}) {
        backend.SetScreenSize(size);
        const std::string path = (out / "menu.png").string();
        std::string error;
        ASSERT_TRUE(backend.SaveScreenshot(engine.BuildDrawList(), path, error)) << error;
        const PngSize png = ReadPngSize(path);
        EXPECT_TRUE(png.isPng);
        EXPECT_EQ(png.width, uint32_t(size.x));
        EXPECT_EQ(png.height, uint32_t(size.y));
    }
}

TEST_F(HeadlessScreenshot, TheMainMenuIsDrawnWithTextAndArtNotBlank) {
    Step(5);
    gf::SoftwareCanvas canvas({1950, 1080});
    ASSERT_TRUE(canvas.Ok()) << canvas.Error();
    canvas.Draw(engine.BuildDrawList());
    ASSERT_TRUE(canvas.HasFont()) << "DejaVu Sans is missing (fonts-dejavu-core)";
    const gf::Image frame = canvas.Pixels();
    std::set<uint32_t> colours;
    long bright = 0;
    for (uint32_t p : frame.Pixels()) {
        colours.insert(p);
        const int r = gf::Image::Red(p), g = gf::Image::Green(p), b = gf::Image::Blue(p);
        // Adds 1 for each pixel whose channels sum to more than 600 of at most 765.
        bright += r + g + b > 600;  // white and gold text, lit edges
    }
    EXPECT_GT(colours.size(), 2000u) << "a picture, not a flat fill";
    EXPECT_GT(bright, 5000) << "text and highlights";
    // The upper bound, a quarter of the 2,106,000 pixels, fails a frame that is simply white.
    EXPECT_LT(bright, long(frame.Pixels().size()) / 4);
}

// A phone wider than the field: the star field runs on to the screen's edges, where black bars
// stood beside the field.
TEST_F(HeadlessScreenshot, OnAWiderScreenTheStarFieldFillsTheMarginsBesideTheField) {
    // Set before the first step, so the scene is laid out for the wide screen from the start.
    backend.SetScreenSize({2400, 1080});
    Step(5);
    Click("GameManager.startGame");
    Step(30);
    gf::SoftwareCanvas canvas({2400, 1080});
    ASSERT_TRUE(canvas.Ok()) << canvas.Error();
    canvas.Draw(engine.BuildDrawList());
    const gf::Image frame = canvas.Pixels();
    // At this height the field is 1950 wide, so 2400 - 1950 = 450 columns are left over, 225 on
    // each side: 0 to 224 and 2175 to 2399.
    for (const auto& [from, to] : {std::pair{0, 225}, std::pair{2175, 2400}}) {
        std::set<uint32_t> colours;
        long black = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = from; x < to; ++x) {
                const uint32_t p = frame.At(x, y);
                colours.insert(p);
                // The mask drops the alpha byte, so a black pixel counts whatever its opacity.
                black += (p & 0xFFFFFFu) == 0;
            }
        EXPECT_GT(colours.size(), 1000u) << "x " << from << " to " << to << ": the star field, not a flat bar";
        EXPECT_EQ(black, 0) << "x " << from << " to " << to;
    }
}

TEST_F(HeadlessScreenshot, AnUnwritablePathIsReportedNotIgnored) {
    std::string error;
    EXPECT_FALSE(backend.SaveScreenshot(engine.BuildDrawList(), "/nonexistent-dir/shot.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
