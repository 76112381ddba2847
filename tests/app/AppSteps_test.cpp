/*
 * Drives the app in-process through Start, Frame, Run and Finish, with headless options and a
 * script in a scratch directory. Start gives back either an app or nothing plus an exit code; a
 * started app is then run to its end, by Run or by calling Frame until it answers false, and
 * Finish follows and returns the exit code. The state dumps that Finish leaves are compared
 * between the two ways of running, and with what the app answers while still alive.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "support/FileText.h"
#include "support/TempDir.h"

// The three steps driven one frame at a time, as a frame loop that is not a plain `while` drives
// them, must come to the same run as Run does.

namespace {

class AppSteps : public testing::Test {
protected:
    // The dump's name also names the data directory, so runs with different dump names start from
    // separate profiles and neither can colour the other's state. The fixed seed makes them
    // comparable.
    Options Headless(uint64_t frames, const std::string& dumpName) {
        Options o;
        o.headless = true;
        o.frames = frames;
        o.seed = 5;
        o.dataDir = (dir / dumpName).string() + ".data";
        o.inputFile = script.string();
        o.dumpState = (dir / dumpName).string();
        return o;
    }
    // The stream is a temporary, closed at the end of the statement, so the script is complete on
    // disk before a test starts an app.
    void SetUp() override { std::ofstream(script) << "5 click GameManager.startGame\n40 click Controls.openFireBtn\n"; }

    TempDir dir;
    std::filesystem::path script = dir / "script.txt";
};

TEST_F(AppSteps, FrameByFrameGivesTheRunThatRunGives) {
    int code = -1;
    auto whole = App::Start(Headless(90, "whole.json"), code);
    ASSERT_TRUE(whole) << code;
    whole->Run();
    EXPECT_EQ(whole->Finish(), 0);
    whole.reset();

    auto stepped = App::Start(Headless(90, "stepped.json"), code);
    ASSERT_TRUE(stepped) << code;
    int frames = 0;
    while (stepped->Frame()) ++frames;
    // Frame answers false on the call that plays the last frame, so the loop counts 89 and misses
    // the 90th.
    EXPECT_EQ(frames + 1, 90) << "the last frame answers that none is left";
    EXPECT_FALSE(stepped->Frame()) << "no frame past --frames";
    EXPECT_EQ(stepped->Finish(), 0);
    stepped.reset();

    const auto wholeDump = nlohmann::json::parse(ReadFile(dir / "whole.json"));
    const auto steppedDump = nlohmann::json::parse(ReadFile(dir / "stepped.json"));
    EXPECT_EQ(steppedDump["frame"], 90);
    EXPECT_EQ(steppedDump, wholeDump);
}

TEST_F(AppSteps, StartStopsWithTheExitCodeOfWhatCannotBeUsed) {
    Options missing = Headless(10, "dump.json");
    missing.inputFile = (dir / "no-such-script.txt").string();
    int code = -1;
    EXPECT_FALSE(App::Start(missing, code));
    EXPECT_EQ(code, 1);

    // Replaces the fixture's script with one that reads well but names a control that does not
    // exist, which gives 2 where the missing file gave 1.
    std::ofstream(script) << "3 click NoSuch.control\n";
    EXPECT_FALSE(App::Start(Headless(10, "dump.json"), code));
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "dump.json")) << "nothing is written for a run that never began";
}

// The state a page's test reads between frames is the one --dump-state writes after the last.
TEST_F(AppSteps, TheStateDumpBetweenFramesIsTheOneWrittenAtTheEnd) {
    int code = -1;
    auto app = App::Start(Headless(60, "dump.json"), code);
    ASSERT_TRUE(app) << code;
    while (app->Frame()) {
    }
    const std::string between = app->StateDump();
    EXPECT_EQ(app->Finish(), 0);
    EXPECT_EQ(ReadFile(dir / "dump.json"), between + "\n");
}

// A page's test touches a control where the app says it stands: a touch there must press it.
TEST_F(AppSteps, AControlOnTheScreenIsWhereATouchPressesIt) {
    int code = -1;
    // The fixture's clicks at frames 5 and 40 would lie past the end of a 3-frame run, so the
    // script is emptied first.
    std::ofstream(script) << "";
    auto menu = App::Start(Headless(3, "menu.json"), code);
    ASSERT_TRUE(menu) << code;
    while (menu->Frame()) {
    }
    const auto start = menu->ControlOnScreen("GameManager.startGame");
    ASSERT_TRUE(start);
    EXPECT_GT(start->x, 0);
    EXPECT_LT(start->x, 1950);
    EXPECT_GT(start->y, 0);
    EXPECT_LT(start->y, 1080);
    EXPECT_FALSE(menu->ControlOnScreen("PauseView.resumeBtn")) << "the pause view is not shown on the menu";
    EXPECT_FALSE(menu->ControlOnScreen("NoSuch.control"));
    menu.reset();

    std::ofstream(script) << "5 touch 0 began " << start->x << " " << start->y << "\n7 touch 0 ended " << start->x << " "
                          << start->y << "\n";
    auto touched = App::Start(Headless(20, "touched.json"), code);
    ASSERT_TRUE(touched) << code;
    touched->Run();
    EXPECT_EQ(touched->Finish(), 0);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "touched.json"))["GameManager"]["inGame"], true);
}

TEST_F(AppSteps, LaunchStopsAtOnceForAProfileToPrintAndOtherwiseHandsTheAppOver) {
    Options print;
    print.printProfile = (dir / "no-such-profile.dat").string();
    std::unique_ptr<App> app;
    // The result is an exit code when the launch is already over, and -1 when the caller has been
    // handed an app to run.
    EXPECT_EQ(LaunchApp(print, app), 1);
    EXPECT_FALSE(app);

    EXPECT_EQ(LaunchApp(Headless(60, "dump.json"), app), -1);
    ASSERT_TRUE(app);
    app->Run();
    EXPECT_EQ(app->Finish(), 0);
}

}  // namespace
