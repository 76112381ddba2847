#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>

#include "platform/headless/SoftwareCanvas.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace {

struct PngSize {
    bool isPng = false;
    uint32_t width = 0, height = 0;
};

// The size from a PNG's header chunk, which always comes first.
PngSize ReadPngSize(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::array<unsigned char, 24> h{};
    if (!f.read(reinterpret_cast<char*>(h.data()), h.size())) return {};
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngSize s;
    s.isPng = std::equal(std::begin(kSignature), std::end(kSignature), h.begin()) && h[12] == 'I' && h[13] == 'H' &&
              h[14] == 'D' && h[15] == 'R';
    auto be = [&](int at) { return uint32_t(h[size_t(at)]) << 24 | uint32_t(h[size_t(at) + 1]) << 16 | uint32_t(h[size_t(at) + 2]) << 8 | h[size_t(at) + 3]; };
    s.width = be(16);
    s.height = be(20);
    return s;
}

class HeadlessScreenshot : public GameFixture {};

TEST_F(HeadlessScreenshot, TheMainMenuIsSavedAtTheScreensSize) {
    Step(5);
    TempDir out;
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
    for (uint32_t p : frame.pixels) {
        colours.insert(p);
        const int r = int(p >> 24), g = int((p >> 16) & 0xFF), b = int((p >> 8) & 0xFF);
        bright += r + g + b > 600;  // white and gold text, lit edges
    }
    EXPECT_GT(colours.size(), 2000u) << "a picture, not a flat fill";
    EXPECT_GT(bright, 5000) << "text and highlights";
    EXPECT_LT(bright, long(frame.pixels.size()) / 4);
}

TEST_F(HeadlessScreenshot, AnUnwritablePathIsReportedNotIgnored) {
    std::string error;
    EXPECT_FALSE(backend.SaveScreenshot(engine.BuildDrawList(), "/nonexistent-dir/shot.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
