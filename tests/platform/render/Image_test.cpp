#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <vector>

#include "support/DebugDeath.h"

// Threads: a picture drawn when first asked for may be asked for by several threads at once.

namespace {

using gf::Image;

/// A 3 x 2 picture drawn later, counting its drawings.
Image Counted(std::atomic<int>& drawings, int w = 3, int h = 2) {
    // The promise stays 3 x 2 whatever w and h are; they set only the size drawn. The counter is
    // held by reference, so it must outlive any read that may draw.
    return Image::Later(3, 2, [&drawings, w, h] {
        ++drawings;
        return Image(w, h, 0xFF112233u);
    });
}

TEST(ImageLater, HasItsSizeAtOnceAndIsDrawnOnlyWhenItsPixelsAreAskedFor) {
    std::atomic<int> drawings = 0;
    const Image image = Counted(drawings);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_FALSE(image.Drawn());
    EXPECT_EQ(drawings, 0);
    EXPECT_EQ(image.At(2, 1), 0xFF112233u);
    EXPECT_TRUE(image.Drawn());
    EXPECT_EQ(image.Pixels().size(), 6u);
    EXPECT_EQ(drawings, 1);
}

TEST(ImageLater, IsDrawnOnceForAllItsCopiesAndAllThreadsAskingAtOnce) {
    std::atomic<int> drawings = 0;
    const Image image = Counted(drawings);
    const Image copy = image;
    std::vector<std::future<uint32_t>> askers;
    // Odd askers read the original and even ones the copy, so a count of one proves a shared
    // drawing.
    for (int i = 0; i < 8; ++i)
        askers.push_back(std::async(std::launch::async, [&, i] { return (i % 2 ? image : copy).Pixels()[5]; }));
    for (auto& a : askers) EXPECT_EQ(a.get(), 0xFF112233u);
    EXPECT_TRUE(copy.Drawn());
    EXPECT_EQ(drawings, 1);
}

TEST(ImageLater, ACopyChangedOnItsOwnLeavesTheOthersAsDrawn) {
    std::atomic<int> drawings = 0;
    const Image image = Counted(drawings);
    Image changed = image;
    changed.At(0, 0) = 0xFFFFFFFFu;
    EXPECT_EQ(changed.At(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(image.At(0, 0), 0xFF112233u);
    EXPECT_EQ(drawings, 1);
}

// A drawing of another size than promised would have every reader run past its pixels.
TEST(ImageLaterDeathTest, ADrawingOfAnotherSizeStopsADebugBuildAndIsTransparentInRelease) {
    std::atomic<int> drawings = 0;
    const Image image = Counted(drawings, 4, 2);
    // A debug build runs the block in a child process; release runs it in place, so its checks
    // count there.
    EXPECT_DEBUG_DEATH(
        {
            ASSERT_EQ(image.Pixels().size(), 6u);
            EXPECT_EQ(image.At(1, 1), 0u);
        },
        "RENDER: a picture promised at 3 x 2 was drawn at 4 x 2");
}

}  // namespace
