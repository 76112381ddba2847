#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/GameSettings.h"
#include "game/ManagerFixture.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/ui/Ui.h"
#include "support/ParamName.h"

using gf::Vec2;

namespace {

/// A view drawn at a text size saved in the settings file, as a player who chose it sees it.
class TextSize : public ManagerLaunchFixture {
public:
    using GameFixture::Click;
    using GameFixture::Step;
    using ManagerFixture::Manager;
    using ManagerFixture::StartSafeRun;

protected:
    void LaunchAt(int step, Vec2 screen) {
        std::ofstream(dataDir / "settings.json") << nlohmann::json{{"textSize", step}}.dump();
        backend.SetScreenSize(screen);
        Launch();
    }
    /// The texts of the current frame as the software renderer draws them.
    std::vector<gf::DrawnText> Drawn(Vec2 screen) {
        Step();
        gf::SoftwareCanvas canvas(screen);
        EXPECT_TRUE(canvas.Ok()) << canvas.Error();
        EXPECT_TRUE(canvas.HasFont());
        canvas.Draw(engine.BuildDrawList());
        return canvas.DrawnTexts();
    }
};

/// A view of the game and the way to it from a fresh start.
struct View {
    const char* name;
    std::function<void(TextSize&)> open;
};

const std::vector<View>& Views() {
    static const std::vector<View> views = {
        {"MainMenu", [](TextSize&) {}},
        {"SettingsPanel", [](TextSize& f) { f.Click("SettingsView.openBtn"); }},
        {"Help", [](TextSize& f) { f.Click("GameManager.helpButton"); }},
        {"Shop",
         [](TextSize& f) {
             f.Click("GameManager.upgradesButton");
             f.Step();
             f.Click("UpgradesView.upgradesButtons[3]");
         }},
        {"Run", [](TextSize& f) { f.StartSafeRun(); }},
        {"Pause",
         [](TextSize& f) {
             f.StartSafeRun();
             f.Click("GameManager.pauseBtn");
         }},
        {"PauseSettings",
         [](TextSize& f) {
             f.StartSafeRun();
             f.Click("GameManager.pauseBtn");
             f.Click("SettingsView.openBtnPause");
         }},
        {"GameOver",
         [](TextSize& f) {
             f.StartSafeRun();
             f.Manager().GameOver();
             f.Manager().gameOverView->SetActive(true);
         }},
    };
    return views;
}

struct Screen {
    const char* name;
    Vec2 pixels;
};
const Screen kScreens[] = {{"Field", {1950, 1080}}, {"Phone", {2400, 1080}}, {"Tablet", {1440, 1080}}, {"Small", {960, 540}}};

class TextSizeFits : public TextSize, public testing::WithParamInterface<std::tuple<size_t, int, Screen>> {};

// Every text keeps inside its box at every step: no wider, and its lines, a font size each, no
// taller; and every box lies on the screen.
TEST_P(TextSizeFits, EveryTextStaysInsideItsBoxAndOnTheScreen) {
    const auto& [view, step, screen] = GetParam();
    LaunchAt(step, screen.pixels);
    ASSERT_EQ(gf::Ui::TextScale(), GameSettings::kTextScales[step]);
    Views()[view].open(*this);
    const std::vector<gf::DrawnText> texts = Drawn(screen.pixels);
    ASSERT_FALSE(texts.empty());
    const std::string chars = engine.BuildDrawList().chars;
    for (const gf::DrawnText& t : texts) {
        const std::string where = "a text of " + std::to_string(t.pixelSize) + " px in a box of " +
                                  std::to_string(int(t.box.w)) + " x " + std::to_string(int(t.box.h));
        EXPECT_LE(t.width, t.box.w + 1) << where;
        EXPECT_LE(t.lines * t.pixelSize, t.box.h + 1) << where << " in " << t.lines << " lines";
        EXPECT_GE(t.box.x, -0.5f) << where;
        EXPECT_GE(t.box.y, -0.5f) << where;
        EXPECT_LE(t.box.x + t.box.w, screen.pixels.x + 0.5f) << where;
        EXPECT_LE(t.box.y + t.box.h, screen.pixels.y + 0.5f) << where;
    }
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
