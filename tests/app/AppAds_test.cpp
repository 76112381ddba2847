/*
 * Runs the real program headless with scripted clicks and reads its state dump to check the ad
 * flow from outside: repeatable results, the choices of the ads flag, the card's close button and
 * a bad flag value. Each run gets a fresh data directory, so it starts from a new profile and
 * cannot see an earlier payout. At sixty frames a second the 1.5 s load takes 90 frames and the
 * show 300, which is why the scripts press at frame 150 and runs last 600.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AppFixture.h"

// Threads: the program's stand-in ad network ends its loads on a thread of its own.

namespace {

TEST_F(AppTest, AnAdRunGivesTheSameDumpEveryTimeThoughTheNetworkHasAThreadOfItsOwn) {
    // The main menu's ad: requested while loading (the notice), then shown, watched and paid.
    const std::string input = Script("30 click GameManager.rewardAdButton\n150 click GameManager.rewardAdButton\n");
    // The dump goes to standard output, which must hold nothing else, as it is parsed whole.
    const std::string args = "--headless --frames 600 --input " + Quoted(input) + " --dump-state -";
    const Result first = Run(args);
    const Result second = Run(args);
    ASSERT_EQ(first.code, 0) << first.err;
    // Compares the text byte for byte, so even a changed order of log lines would fail.
    EXPECT_EQ(first.out, second.out);
    const nlohmann::json dump = nlohmann::json::parse(first.out);
    EXPECT_EQ(dump.at("GameManager").at("level"), 2);
    EXPECT_EQ(dump.at("GameManager").at("emeralds"), 16000);
}

// A flag value, whether its ad pays, and one line that the dumped log must contain.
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
    // Tells "reward" from "close", since both expect the same closing line.
    EXPECT_EQ(dump.at("GameManager").at("emeralds"), GetParam().paid ? 16000 : 0);
    const nlohmann::json& log = dump.at("log");
    // Matches whole log entries, not parts, so the failure message has to be given in full.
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
    // Frame 240 is 90 frames after the press, about 1.5 s into the five-second countdown, so the
    // card is still up and no reward is due.
    const std::string input = Script("150 click GameManager.rewardAdButton\n240 click AdCard.closeBtn\n");
    const Result r = Run("--headless --frames 600 --input " + Quoted(input) + " --dump-state -");
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump.at("GameManager").at("emeralds"), 0);
    EXPECT_EQ(dump.at("RewardedAdsManager").at("rewardedAd").at("loaded"), false) << "spent by the show";
}

TEST_F(AppTest, ABadAdsValueExitsTwoNamingTheChoices) {
    const Result r = Run("--headless --frames 5 --ads sometimes");
    // The exit code marks the refusal, and the message on standard error must name at least the
    // "reward" choice.
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("reward"), std::string::npos) << r.err;
}

}  // namespace
