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

    std::ofstream(script) << "3 click NoSuch.control\n";
    EXPECT_FALSE(App::Start(Headless(10, "dump.json"), code));
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "dump.json")) << "nothing is written for a run that never began";
}

}  // namespace
