#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/GameSettings.h"
#include "platform/ui/Ui.h"
#include "scene/ViewTour.h"
#include "support/ParamName.h"

using gf::Vec2;

namespace {

using TextSize = ViewTour;

class TextSizeFits : public TextSize, public testing::WithParamInterface<std::tuple<size_t, int, Screen>> {};

// Every text keeps inside its box at every step: no wider, and its lines, a font size each, no
// taller; and every box lies on the screen.
TEST_P(TextSizeFits, EveryTextStaysInsideItsBoxAndOnTheScreen) {
    const auto& [view, step, screen] = GetParam();
    LaunchAt(step, screen.pixels);
    ASSERT_EQ(gf::Ui::TextScale(), GameSettings::kTextScales[step]);
    Views()[view].open(*this);
    ExpectEachTextInsideItsBox(Drawn(screen.pixels), screen.pixels);
}

INSTANTIATE_TEST_SUITE_P(ViewsAndSteps, TextSizeFits,
                         testing::Combine(testing::Range(size_t(0), Views().size()),
                                          testing::Range(0, GameSettings::kLargestTextSize + 1), testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             return std::string(Views()[std::get<0>(info.param)].name) + "_Step" +
                                    NumberName(std::get<1>(info.param)) + "_" + std::get<2>(info.param).name;
                         });

class TextSizeGrows : public TextSize, public testing::WithParamInterface<size_t> {};

// A larger step draws no text smaller than the interface's own size, and the texts with room
// to spare larger.
TEST_P(TextSizeGrows, NoTextShrinksAndTheTextsWithRoomGrow) {
    const Vec2 screen{1950, 1080};
    std::vector<std::vector<gf::DrawnText>> byStep;
    for (int step : {0, GameSettings::kLargestTextSize}) {
        LaunchAt(step, screen);
        Views()[GetParam()].open(*this);
        byStep.push_back(Drawn(screen));
    }
    ASSERT_EQ(byStep[0].size(), byStep[1].size());
    int grown = 0;
    for (size_t i = 0; i < byStep[0].size(); ++i) {
        EXPECT_GE(byStep[1][i].pixelSize, byStep[0][i].pixelSize) << "text " << i;
        grown += byStep[1][i].pixelSize > byStep[0][i].pixelSize;
    }
    EXPECT_GT(grown, int(byStep[0].size()) / 2) << "of " << byStep[0].size();
}

INSTANTIATE_TEST_SUITE_P(Views, TextSizeGrows, testing::Range(size_t(0), Views().size()),
                         [](const auto& info) { return std::string(Views()[info.param].name); });

}  // namespace
