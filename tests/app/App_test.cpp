#include "app/App.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "support/PngSize.h"
#include "support/TempDir.h"

// These run the real program, as a player's shell or a test script would.

namespace {

struct Result {
    int code = -1;
    std::string out, err;
};

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class AppTest : public testing::Test {
protected:
    /// Runs glidefire with `args` and a fresh data directory of its own.
    Result Run(const std::string& args) {
        TempDir data;
        const std::string cmd = Quoted(GLIDEFIRE_EXE) + " --data-dir " + Quoted(data.Path().string()) + " " + args +
                                " >" + Quoted((dir / "out").string()) + " 2>" + Quoted((dir / "err").string());
        const int status = std::system(cmd.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = ReadFile(dir / "out");
        r.err = ReadFile(dir / "err");
        return r;
    }
    std::string Script(const std::string& text) {
        const std::string path = (dir / "input.txt").string();
        std::ofstream(path) << text;
        return path;
    }

    TempDir dir;
};

TEST_F(AppTest, ABadFlagExitsTwoWithTheReason) {
    const Result r = Run("--headless --frames 5 --bogus");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--bogus"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
}

TEST_F(AppTest, ABadValueExitsTwo) {
    const Result r = Run("--headless --frames lots");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--frames"), std::string::npos) << r.err;
}

TEST_F(AppTest, AMissingInputFileExitsTwoNamingIt) {
    const Result r = Run("--headless --frames 5 --input " + Quoted((dir / "nowhere.txt").string()));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("nowhere.txt"), std::string::npos) << r.err;
}

TEST_F(AppTest, ABadInputLineExitsTwoWithItsFileAndLineBeforeTheFirstFrame) {
    const std::string input = Script("# warm-up\n10 click GameManager.startGame\n20 touch 0 flying 100 200\n");
    const std::string dump = (dir / "dump.json").string();
    const Result r = Run("--headless --frames 60 --input " + Quoted(input) + " --dump-state " + Quoted(dump));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("input.txt:3:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("flying"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dump)) << "no frame ran, so nothing was dumped";
}

TEST_F(AppTest, AnInputLineNamingAnUnknownControlExitsTwoWithItsLine) {
    const std::string input = Script("5 key back\n10 click GameManager.startGmae\n");
    const Result r = Run("--headless --frames 60 --input " + Quoted(input));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("input.txt:2:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("GameManager.startGmae"), std::string::npos) << r.err;
}

TEST_F(AppTest, TheSameSeedAndInputGiveByteIdenticalDumps) {
    const std::string input = Script(
        "10 click GameManager.startGame\n"
        "60 touch 0 began 900 500\n"
        "70 touch 0 moved 1100 700\n"
        "100 touch 0 ended 1100 700\n"
        "130 click Controls.openFireBtn\n"
        "400 key back\n");
    const std::string args = "--headless --frames 600 --seed 7 --input " + Quoted(input) + " --dump-state -";
    const Result first = Run(args);
    const Result second = Run(args);
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(first.out, second.out);

    const nlohmann::json dump = nlohmann::json::parse(first.out);
    EXPECT_EQ(dump.at("frame"), 600);
    EXPECT_TRUE(dump.at("timeScale").is_number());
    EXPECT_TRUE(dump.at("counts").at("tags").is_object());
    EXPECT_TRUE(dump.at("counts").at("components").is_object());
    EXPECT_TRUE(dump.at("log").is_array());
}

TEST_F(AppTest, AScriptReachesTheShopAndThePauseView) {
    const std::string input = Script(
        "3 click GameManager.upgradesButton\n"
        "4 click UpgradesView.upgradesButtons[3]\n"
        "5 click UpgradesView.buyBtn\n"
        "6 click UpgradesView.backBtn\n"
        "8 click GameManager.startGame\n"
        "20 click GameManager.pauseBtn\n"
        "21 toggle PauseView.immortalTestTog on\n"
        "22 slider PauseView.movementSlider 3.5\n"
        "23 toggle PauseView.pullToggle off\n"
        "24 click PauseView.resumeBtn\n");
    const Result r = Run("--headless --frames 30 --input " + Quoted(input) + " --dump-state -");
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump.at("UpgradesView").at("selectedUpgrade"), 3);
    EXPECT_EQ(dump.at("UpgradesView").at("active"), false);
    EXPECT_EQ(dump.at("PauseView").at("active"), false);
    EXPECT_EQ(dump.at("PauseView").at("immortalTestTog"), true);
    EXPECT_EQ(dump.at("Controls").at("movementSpeed"), 3.5);
    EXPECT_EQ(dump.at("Controls").at("pullMovement"), false);
    EXPECT_EQ(dump.at("GameManager").at("pullToggle"), false);
    EXPECT_EQ(dump.at("GameManager").at("inPause"), false);
    EXPECT_EQ(dump.at("timeScale"), 1.0);
    // The selection's log line, and no event ignored on the way.
    const nlohmann::json& log = dump.at("log");
    EXPECT_NE(std::find(log.begin(), log.end(), "3"), log.end());
    for (const auto& line : log) EXPECT_EQ(line.get<std::string>().find("INPUT:"), std::string::npos) << line;
}

TEST_F(AppTest, AnAdRunGivesTheSameDumpEveryTimeThoughTheNetworkHasAThreadOfItsOwn) {
    // The main menu's ad: requested while loading (the notice), then shown, watched and paid.
    const std::string input = Script("30 click GameManager.rewardAdButton\n150 click GameManager.rewardAdButton\n");
    const std::string args = "--headless --frames 600 --input " + Quoted(input) + " --dump-state -";
    const Result first = Run(args);
    const Result second = Run(args);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    const nlohmann::json dump = nlohmann::json::parse(first.out);
    EXPECT_EQ(dump.at("GameManager").at("level"), 2);
    EXPECT_EQ(dump.at("GameManager").at("emeralds"), 16000);
}

struct AdsFlagCase {
    const char* flag;
    bool paid;
    const char* line;
    friend void PrintTo(const AdsFlagCase& c, std::ostream* os) { *os << c.flag; }
};

class AppAdsTest : public AppTest, public testing::WithParamInterface<AdsFlagCase> {};

TEST_P(AppAdsTest, TheAdsFlagPicksWhatTheStandInsAdsDo) {
    const std::string input = Script("150 click GameManager.rewardAdButton\n");
    const Result r = Run("--headless --frames 600 --ads " + std::string(GetParam().flag) + " --input " + Quoted(input) +
                         " --dump-state -");
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump.at("GameManager").at("emeralds"), GetParam().paid ? 16000 : 0);
    const nlohmann::json& log = dump.at("log");
    EXPECT_NE(std::find(log.begin(), log.end(), GetParam().line), log.end()) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Flags, AppAdsTest,
    testing::Values(AdsFlagCase{"reward", true, "HandleRewardedAdClosed event received"},
                    AdsFlagCase{"close", false, "HandleRewardedAdClosed event received"},
                    AdsFlagCase{"fail", false,
                                "HandleRewardedAdFailedToLoad event received with message: No fill: the network has no ad to serve."},
                    AdsFlagCase{"never", false, "Show request!"}),
    [](const auto& info) { return std::string(info.param.flag); });

TEST_F(AppTest, AScriptPressesTheAdCardsCloseButtonWhichExistsOnlyWhileTheCardIsUp) {
    const std::string input = Script("150 click GameManager.rewardAdButton\n240 click AdCard.closeBtn\n");
    const Result r = Run("--headless --frames 600 --input " + Quoted(input) + " --dump-state -");
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump.at("GameManager").at("emeralds"), 0);
    EXPECT_EQ(dump.at("RewardedAdsManager").at("rewardedAd").at("loaded"), false) << "spent by the show";
}

TEST_F(AppTest, ABadAdsValueExitsTwoNamingTheChoices) {
    const Result r = Run("--headless --frames 5 --ads sometimes");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("reward"), std::string::npos) << r.err;
}

// A player called away mid-run comes back to the paused run, its clock stopped meanwhile.
TEST_F(AppTest, AScriptedLeaveMidRunPausesItAndHoldsTheSound) {
    const std::string input = Script(
        "5 click GameManager.startGame\n"
        "40 app leave\n");
    const Result r = Run("--headless --frames 300 --input " + Quoted(input) + " --dump-state -");
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump.at("GameManager").at("inPause"), true);
    EXPECT_EQ(dump.at("PauseView").at("active"), true);
    EXPECT_EQ(dump.at("timeScale"), 0.0);
    EXPECT_EQ(dump.at("GameManager").at("timeOfGame"), 0.0) << "left before the run's first second";
    EXPECT_EQ(dump.at("soundPaused"), true);

    const std::string back = Script(
        "5 click GameManager.startGame\n"
        "40 app leave\n"
        "100 app return\n");
    const nlohmann::json after = nlohmann::json::parse(Run("--headless --frames 110 --input " + Quoted(back) + " --dump-state -").out);
    EXPECT_EQ(after.at("GameManager").at("inPause"), true) << "the pause view waits for the player";
    EXPECT_EQ(after.at("soundPaused"), false);
}

TEST_F(AppTest, TheScreenFlagSetsTheHeadlessScreenshotsSize) {
    const std::string shot = (dir / "wide.png").string();
    const Result r = Run("--headless --frames 3 --screen 2400x1080 --screenshot " + Quoted(shot));
    ASSERT_EQ(r.code, 0) << r.err;
    const PngSize png = ReadPngSize(shot);
    EXPECT_TRUE(png.isPng);
    EXPECT_EQ(png.width, 2400u);
    EXPECT_EQ(png.height, 1080u);
}

TEST_F(AppTest, ABadScreenSizeExitsTwoSayingWhatItNeeds) {
    const Result r = Run("--headless --frames 3 --screen 2400by1080");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("WIDTHxHEIGHT"), std::string::npos) << r.err;
}

TEST_F(AppTest, ADumpCanGoToAFile) {
    const std::string dump = (dir / "state.json").string();
    const Result r = Run("--headless --frames 3 --dump-state " + Quoted(dump));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dump)).at("frame"), 3);
}

}  // namespace
