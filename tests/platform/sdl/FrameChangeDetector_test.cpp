/*
 * Runs a FrameChangeDetector through three frames per case: a first one, one after the case's
 * change, and a repeat of that second one. The detector carries state from call to call, so the
 * order of the calls matters.
 */
#include "platform/sdl/FrameChangeDetector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using gf::DrawList;
using gf::FrameChangeDetector;
using gf::Vec2;

namespace {

// Each call makes a new image, so two lists built here hold different image pointers even at equal
// positions.
DrawList OneSprite(Vec2 at) {
    DrawList list;
    list.world.push_back(DrawList::Sprite{.image = std::make_shared<const gf::Image>(4, 4), .position = at, .size = {4, 4}});
    return list;
}

// What happens between a frame seen and the next one, and whether the next one counts as changed.
struct Between {
    const char* name;
    // Edits in place what the second Changed call receives; the flag arrives false.
    std::function<void(FrameChangeDetector&, DrawList&, Vec2&, bool& resizedCopyDue)> change;
    bool changed;
};

class FrameChange : public testing::TestWithParam<Between> {};

TEST_P(FrameChange, OnlyAFrameThatWouldDrawOtherPixelsCountsAsChanged) {
    FrameChangeDetector detector;
    DrawList list = OneSprite({100, 100});
    Vec2 output{1950, 1080};
    EXPECT_TRUE(detector.Changed(list, output, false)) << "the first frame is always drawn";
    bool resizedCopyDue = false;
    GetParam().change(detector, list, output, resizedCopyDue);
    EXPECT_EQ(detector.Changed(list, output, resizedCopyDue), GetParam().changed);
    // List and output stay as the change left them, but the flag is false again, so a due copy
    // counts for one frame only.
    EXPECT_FALSE(detector.Changed(list, output, false)) << "and the frame after it, the same again, is not";
}

// The last lambda makes each name part of a test's name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameChange,
    testing::Values(Between{"Nothing", [](auto&, auto&, auto&, bool&) {}, false},
                    Between{"AnItemMoved", [](auto&, DrawList& l, auto&, bool&) { l = OneSprite({101, 100}); }, true},
                    Between{"AnItemAdded", [](auto&, DrawList& l, auto&, bool&) { l.ui.push_back(DrawList::Panel{}); }, true},
                    Between{"TheOutputResized", [](auto&, auto&, Vec2& out, bool&) { out = {2400, 1080}; }, true},
                    Between{"AResizedCopyFellDue", [](auto&, auto&, auto&, bool& due) { due = true; }, true},
                    Between{"Forgotten", [](FrameChangeDetector& d, auto&, auto&, bool&) { d.Forget(); }, true}),
    [](const testing::TestParamInfo<Between>& info) { return std::string(info.param.name); });

}  // namespace
