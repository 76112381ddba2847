#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ManagerFixture.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SoftwareCanvas.h"

/// Every view of the game and the way to each from a fresh start, drawn as a player who chose a
/// text size and a language sees it.
class ViewTour : public ManagerLaunchFixture {
public:
    using GameFixture::Click;
    using GameFixture::Step;
    using ManagerFixture::Manager;
    using ManagerFixture::StartSafeRun;

    /// Starts the game on a screen of `screen` pixels with the settings file holding the text
    /// size `step` and, unless empty, the language `code`.
    void LaunchAt(int step, gf::Vec2 screen, const std::string& code = "") {
        nlohmann::json settings{{"textSize", step}};
        if (!code.empty()) settings["language"] = code;
        std::ofstream(dataDir / "settings.json") << settings.dump();
        backend.SetScreenSize(screen);
        Launch();
    }
    /// The texts of the current frame as the software renderer draws them.
    std::vector<gf::DrawnText> Drawn(gf::Vec2 screen) {
        Step();
        gf::SoftwareCanvas canvas(screen);
        EXPECT_TRUE(canvas.Ok()) << canvas.Error();
        EXPECT_TRUE(canvas.HasFont());
        canvas.Draw(engine.BuildDrawList());
        return canvas.DrawnTexts();
    }
};

/// Every text keeps inside its box: no wider, and its lines, a font size each, no taller, and
/// never more lines than words (a word broken across lines); and every box lies on the screen.
inline void ExpectEachTextInsideItsBox(const std::vector<gf::DrawnText>& texts, gf::Vec2 screen) {
    ASSERT_FALSE(texts.empty());
    for (const gf::DrawnText& t : texts) {
        int words = 0;
        for (size_t i = 0; i < t.text.size(); ++i) words += t.text[i] != ' ' && (i == 0 || t.text[i - 1] == ' ');
        const std::string where = "\"" + t.text + "\" at " + std::to_string(t.pixelSize) + " px in a box of " +
                                  std::to_string(int(t.box.w)) + " x " + std::to_string(int(t.box.h));
        EXPECT_LE(t.width, t.box.w + 1) << where;
        EXPECT_LE(t.lines * t.pixelSize, t.box.h + 1) << where << " in " << t.lines << " lines";
        EXPECT_LE(t.lines, std::max(words, 1)) << where << " in " << t.lines << " lines";
        EXPECT_GE(t.box.x, -0.5f) << where;
        EXPECT_GE(t.box.y, -0.5f) << where;
        EXPECT_LE(t.box.x + t.box.w, screen.x + 0.5f) << where;
        EXPECT_LE(t.box.y + t.box.h, screen.y + 0.5f) << where;
    }
}

struct View {
    const char* name;
    std::function<void(ViewTour&)> open;
};

inline const std::vector<View>& Views() {
    static const std::vector<View> views = {
        {"MainMenu", [](ViewTour&) {}},
        {"SettingsPanel", [](ViewTour& f) { f.Click("SettingsView.openBtn"); }},
        {"Help", [](ViewTour& f) { f.Click("GameManager.helpButton"); }},
        {"Records", [](ViewTour& f) { f.Click("RecordsView.openBtn"); }},
        {"Shop",
         [](ViewTour& f) {
             f.Click("GameManager.upgradesButton");
             f.Step();
             f.Click("UpgradesView.upgradesButtons[3]");
         }},
        {"Run", [](ViewTour& f) { f.StartSafeRun(); }},
        {"Pause",
         [](ViewTour& f) {
             f.StartSafeRun();
             f.Click("GameManager.pauseBtn");
         }},
        {"PauseSettings",
         [](ViewTour& f) {
             f.StartSafeRun();
             f.Click("GameManager.pauseBtn");
             f.Click("SettingsView.openBtnPause");
         }},
        {"GameOver",
         [](ViewTour& f) {
             f.StartSafeRun();
             f.Manager().GameOver();
             f.Manager().gameOverView->SetActive(true);
         }},
        // A run booked, then the records with their first row, dated, and the milestone earned.
        {"RecordsWithARun",
         [](ViewTour& f) {
             f.StartSafeRun();
             f.Manager().GameOver();
             f.Manager().BackToMainMenu();
             f.Step(2);
             f.Click("RecordsView.openBtn");
         }},
        {"NoVideoNotice", [](ViewTour& f) { f.Manager().ShowAdsNotReadyMsg(); }},
        {"ShopRefused",
         [](ViewTour& f) {
             f.Click("GameManager.upgradesButton");
             f.Step();
             f.Click("UpgradesView.upgradesButtons[7]");
             f.Click("UpgradesView.buyBtn");
         }},
    };
    return views;
}

struct Screen {
    const char* name;
    gf::Vec2 pixels;
};
inline constexpr Screen kScreens[] = {
    {"Field", {1950, 1080}}, {"Phone", {2400, 1080}}, {"Tablet", {1440, 1080}}, {"Small", {960, 540}}};
