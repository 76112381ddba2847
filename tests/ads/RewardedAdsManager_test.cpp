#include "ads/RewardedAdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "platform/ads/AdNetwork.h"
#include "platform/app/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"

// Threads: the stand-in network's loads end on its worker thread.

namespace {

// Start-up, with a network that writes down what the manager asks of it

/// An ad network that serves nothing by itself: it notes every call, and a test raises the
/// ad's events as the network's own thread would, through the ad's sink.
class RecordingNetwork : public gf::AdNetwork {
public:
    class Ad : public gf::RewardedAd {
    public:
        // The queue goes to the base class, which delivers the events through it; this class only
        // keeps the way back to the shared call list.
        Ad(RecordingNetwork& network, std::shared_ptr<gf::FrameQueue> queue) : RewardedAd(std::move(queue)), network_(network) {}
        void Load(const gf::AdRequest&) override { network_.calls.push_back("load"); }
        // Stays false even after a test raises Loaded, so this network covers start-up and events,
        // not showing.
        bool IsLoaded() const override { return false; }
        void Show() override { network_.calls.push_back("show"); }
        // Makes the base class's Events() reachable for the tests.
        EventSink Sink() { return Events(); }

    private:
        RecordingNetwork& network_;
    };

    void Initialize(const std::string& appId) override { calls.push_back("initialize " + appId); }
    std::shared_ptr<gf::RewardedAd> CreateRewardedAd(const std::string& adUnitId) override {
        calls.push_back("create " + adUnitId);
        // The ad gets the running engine's frame queue, so an event raised by a test is handled
        // once a frame is stepped.
        ads.push_back(std::make_shared<Ad>(*this, gf::Engine::Current().frameQueue()));
        return ads.back();
    }

    // One list for the network and its ads, so a single comparison also checks the order of calls
    // across both.
    std::vector<std::string> calls;
    // Shared ownership keeps each ad reachable for the test whatever the manager does with its own
    // pointer.
    std::vector<std::shared_ptr<Ad>> ads;
};

// Launches the game over a RecordingNetwork. The launch runs the game manager's first frame, so
// the ads manager exists when a test begins but has not yet called the network.
class AdsManagerStartUp : public ManagerLaunchFixture {
protected:
    void SetUp() override {
        auto owned = std::make_unique<RecordingNetwork>();
        // The raw pointer is taken before the move, since the engine owns the network from then
        // on.
        network = owned.get();
        engine.SetAdNetwork(std::move(owned));
        Launch();
    }
    RecordingNetwork* network = nullptr;
};

TEST_F(AdsManagerStartUp, TheManagersFirstFrameCopiesTheTemplateWhoseFirstFrameInitialisesAndLoadsOneAd) {
    ASSERT_NE(Manager().adsManager.Get(), nullptr);
    RewardedAdsManager& ads = *Manager().adsManager.Get();
    EXPECT_EQ(ads.APP_ID, GLIDEFIRE_AD_APP_ID);
    EXPECT_EQ(ads.ID_VIDEO, GLIDEFIRE_AD_REWARDED_UNIT);
    EXPECT_TRUE(network->calls.empty()) << "the copy starts up on its own first frame";
    Step();
    // Comparing the whole list fixes the order too: initialise, create, then load.
    EXPECT_EQ(network->calls, (std::vector<std::string>{"initialize " + ads.APP_ID, "create " + ads.ID_VIDEO, "load"}));
    EXPECT_EQ(ads.rewardedAd, network->ads.at(0));
    // The load is never answered here, so ten idle seconds would reveal a retry or a second ad.
    StepSeconds(10);
    EXPECT_EQ(network->calls.size(), 3u) << "one ad, loaded once";
}

// One ad event: how to raise it on a sink, and the log text it must produce. The name labels the
// test and its failure output.
struct LogCase {
    const char* name;
    std::function<void(const gf::RewardedAd::EventSink&)> raise;
    const char* line;
    friend void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }
};

class AdsManagerLog : public AdsManagerStartUp, public testing::WithParamInterface<LogCase> {};

TEST_P(AdsManagerLog, EachEventWritesItsOneLine) {
    // Without this frame no ad has been created and `ads.at(0)` below would throw.
    Step();  // the manager's start-up
    gf::Log::Clear();
    GetParam().raise(network->ads.at(0)->Sink());
    Step();
    // The total of one rules out extra lines; the next check ties that one line to the expected
    // text and level.
    EXPECT_EQ(gf::Log::Lines().size(), 1u);
    EXPECT_EQ(LinesContaining(GetParam().line, gf::Log::Level::Info), 1);
    // None of these five events pays; that takes UserEarnedReward.
    EXPECT_EQ(Manager().emeralds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Events, AdsManagerLog,
    testing::Values(
        LogCase{"Loaded", [](const auto& s) { s.Loaded(); }, "HandleRewardedAdLoaded event received"},
        LogCase{"FailedToLoad", [](const auto& s) { s.FailedToLoad({"no fill"}); },
                "HandleRewardedAdFailedToLoad event received with message: no fill"},
        LogCase{"Opening", [](const auto& s) { s.Opening(); }, "HandleRewardedAdOpening event received"},
        LogCase{"FailedToShow", [](const auto& s) { s.FailedToShow({"busy"}); },
                "HandleRewardedAdFailedToShow event received with message: busy"},
        LogCase{"Closed", [](const auto& s) { s.Closed(); }, "HandleRewardedAdClosed event received"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerStartUp, TheRewardPaysWhateverTypeAndAmountTheNetworkStates) {
    Step();
    // An odd type and a fraction below one: the payout is still the 16000 of a level 1 profile, so
    // neither value enters the sum.
    network->ads.at(0)->Sink().UserEarnedReward({"coins", 0.25});
    Step();
    EXPECT_EQ(Manager().emeralds, 16000);
    // The log is not cleared first, so this also shows that start-up over this network writes
    // nothing.
    EXPECT_TRUE(gf::Log::Lines().empty()) << "the payout writes no line";
}

// The reward on the main menu

struct MenuRewardCase {
    // The profile written before launch, then what the payout must leave; `bonus` is added to the
    // emeralds already owned.
    int level, experience;
    int levelAfter, experienceAfter, bonus;
};
void PrintTo(const MenuRewardCase& c, std::ostream* os) { *os << "level " << c.level << ", experience " << c.experience; }

class MenuReward : public AdsFixture, public testing::WithParamInterface<MenuRewardCase> {
protected:
    // Launches nothing: the profile has to be on disk before the game starts, so each test writes
    // it and then calls Launch itself.
    void SetUp() override {}
};

TEST_P(MenuReward, PaysTheNextLevelAndTheBonusOfTheLevelBefore) {
    const MenuRewardCase& c = GetParam();
    PlayerData profile;
    profile.level = c.level;
    profile.experience = c.experience;
    // A balance other than zero tells adding the bonus apart from overwriting the emeralds.
    profile.emeralds = 7;
    WriteProfile(profile);
    Launch(Outcome::Reward);
    WaitForTheAd();
    // Kept only for comparison with the manager that follows the payout.
    RewardedAdsManager* first = Ads();

    PressMenuReward();
    WatchToTheEnd();
    EXPECT_EQ(Manager().level, c.levelAfter);
    EXPECT_EQ(Manager().experience, c.experienceAfter);
    // Even the INT_MIN bonus fits: 7 + INT_MIN stays inside int, while a bonus near INT_MAX would
    // overflow this sum.
    EXPECT_EQ(Manager().emeralds, 7 + c.bonus);
    EXPECT_EQ(Manager().levelLbl->text, std::to_string(c.levelAfter));
    EXPECT_EQ(Manager().emeraldsOwnedTxt->text, std::to_string(7 + c.bonus));
    ASSERT_TRUE(SavedProfile());
    // The saved profile is checked apart from the live values, as the payout must also reach the
    // disk.
    EXPECT_EQ(SavedProfile()->level, c.levelAfter);
    EXPECT_EQ(SavedProfile()->experience, c.experienceAfter);
    EXPECT_EQ(SavedProfile()->emeralds, 7 + c.bonus);
    EXPECT_FALSE(Manager().rewardAdButton->object().ActiveInHierarchy()) << "hidden until the scene reloads";
    EXPECT_NE(Ads(), first) << "a fresh manager loads the next ad";
    EXPECT_EQ(AllManagers().size(), 2u) << "the spent one stays";
    EXPECT_EQ(Manager().rewTipe, GameManager::kMenuReward);
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
}

// The bonus is truncate((level / 15 + 1) x 2 x emeraldsForAd x 0.5) in single precision, from the
// level before the level-up: in double, levels 99 and 100 would pay one emerald less.
INSTANTIATE_TEST_SUITE_P(Levels, MenuReward,
                         testing::Values(MenuRewardCase{1, 1, 2, 10, 16000},  // experience 1034 before the level check
                                         MenuRewardCase{12, 500, 13, 10, 81000},
                                         MenuRewardCase{99, 0, 100, 10, 2736000},
                                         MenuRewardCase{100, 5, 100, 10240010, 2875000},
                                         // A foreign profile's extremes: the sums are cut to range.
                                         MenuRewardCase{1, INT_MIN, 1, -1, 16000},
                                         MenuRewardCase{286332, 5, 286332, -47169526, INT_MIN}),
                         [](const testing::TestParamInfo<MenuRewardCase>& info) {
                             // Test names may hold only letters, digits and underscores, so a
                             // minus sign becomes a word. The long long parameter lets INT_MIN be
                             // negated without overflow, giving Minus2147483648.
                             const auto name = [](long long n) {
                                 return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n);
                             };
                             return "Level" + name(info.param.level) + "Experience" + name(info.param.experience);
                         });

using AdsFlow = AdsFixture;

TEST_F(AdsFlow, ShowingWritesShowThenShowRequestAndTheAdsOwnLines) {
    WaitForTheAd();
    gf::Log::Clear();
    PressMenuReward();
    // No frame is stepped after the press, so the lines written by the request itself come first,
    // without the ad's own events.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Show!", "Show request!"}));
    WatchToTheEnd();
    // Four lines in all: the payout between opening and closing adds none.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Show!", "Show request!", "HandleRewardedAdOpening event received",
                                                 "HandleRewardedAdClosed event received"}));
    WaitForTheAd();
    EXPECT_EQ(Lines().back(), "HandleRewardedAdLoaded event received") << "the fresh manager's ad";
}

TEST_F(AdsFlow, TheMenuStandsStillUnderTheCardWhichTakesEveryTouch) {
    WaitForTheAd();
    PressMenuReward();
    // Game time must stand still while the card is up, although frames go on running.
    const double game = gf::Time::GameNow();
    // A tap where the start button lies, under the card.
    Touch(0, gf::TouchPhase::Began, 975, 590);
    Step();
    Touch(0, gf::TouchPhase::Ended, 975, 590);
    Step();
    EXPECT_FALSE(Manager().inGame);
    // Well inside the five-second countdown, so the reward is not yet due.
    StepSeconds(2);
    EXPECT_EQ(gf::Time::GameNow(), game);
    EXPECT_EQ(Manager().emeralds, 0) << "nothing before the end of the countdown";
}

TEST_F(AdsFlow, StartingARunBringsTheHiddenRewardButtonBack) {
    WaitForTheAd();
    PressMenuReward();
    WatchToTheEnd();
    // Makes sure the payout really hid the button; otherwise the last check would pass without the
    // run doing anything.
    ASSERT_FALSE(Manager().rewardAdButton->object().ActiveSelf());
    StartSafeRun();
    EXPECT_TRUE(Manager().rewardAdButton->object().ActiveSelf());
}

TEST_F(AdsFlow, OlderManagersStayUntilTheSceneReloads) {
    WaitForTheAd();
    PressMenuReward();
    WatchToTheEnd();
    ASSERT_EQ(AllManagers().size(), 2u);
    Manager().BackToMainMenu();
    // Two frames after the request the old scene's managers are gone and the new scene has made
    // its own.
    Step(2);
    EXPECT_EQ(AllManagers().size(), 1u);
    EXPECT_TRUE(Manager().rewardAdButton->object().ActiveInHierarchy());
}

// The reward after a lost run

TEST_F(AdsFlow, AWatchedAdAfterALostRunPaysTheBonusAndPutsTheShipBackWithOneLife) {
    StartSafeRun();
    LoseTheRun();
    // The bonus depends on the level, so the 16000 below holds only if the run ended at level 1.
    ASSERT_EQ(Manager().level, 1);
    // Read after the run is lost, to show that this payout adds no experience, unlike the one on
    // the main menu.
    const int experience = Manager().experience;
    const double game = gf::Time::GameNow();
    PressGameOverReward();
    // Stops 0.1 s short of the end; the later 0.1 s and one frame complete the same wait as
    // WatchToTheEnd.
    StepSeconds(kShowSeconds - 0.1);
    EXPECT_EQ(gf::Time::GameNow(), game) << "the run stands still under the card";
    EXPECT_TRUE(Manager().gameOverView->ActiveInHierarchy());

    StepSeconds(0.1 + 1.0 / 60);
    EXPECT_EQ(Manager().emeralds, 16000);
    EXPECT_EQ(Manager().experience, experience);
    EXPECT_TRUE(Ship().object().ActiveInHierarchy());
    EXPECT_FALSE(Ship().gameOver);
    EXPECT_EQ(Ship().lifes, 1);
    EXPECT_FALSE(Manager().gameOverView->ActiveInHierarchy());
    EXPECT_TRUE(Manager().inGame);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
    ASSERT_TRUE(SavedProfile());
    EXPECT_EQ(SavedProfile()->emeralds, 16000);
    EXPECT_TRUE(Manager().rewardAdButton->object().ActiveSelf()) << "only the main menu's payout hides it";
}

TEST_F(AdsFlow, EveryLostRunCanBeBoughtBackAgain) {
    StartSafeRun();
    for (int revival = 1; revival <= 2; ++revival) {
        // Must come before the run is lost: pressing without a loaded ad would bring up the notice
        // instead of the card.
        WaitForTheAd();  // the fresh manager's ad loads while the run goes on
        LoseTheRun();
        PressGameOverReward();
        WatchToTheEnd();
        EXPECT_TRUE(Manager().inGame) << "revival " << revival;
        // The level stays at 1, so each revival adds the same 16000: 16000, then 32000.
        EXPECT_EQ(Manager().emeralds, 16000 * revival);
    }
}

// The not-ready notice

/// The flow over a network that never has an ad ready.
class AdsNeverReady : public AdsFixture {
protected:
    void SetUp() override { Launch(Outcome::Never); }
};

TEST_F(AdsNeverReady, ARequestBringsUpTheNoticeWhichFadesOverFourAndAHalfRealSeconds) {
    Step();
    gf::Log::Clear();
    PressMenuReward();
    EXPECT_TRUE(NoticeShown());
    // 4.5 s are 270 frames and each takes 1/270 off the alpha.
    EXPECT_NEAR(NoticeAlpha(), 1 - 1.0f / 270, 1e-5f) << "the first step of the fade runs with the request";
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Show request!"}));
    ASSERT_EQ(FadeLines().size(), 1u);
    // The number logged is the time left after the step, so the first is already one frame below
    // 4.5.
    EXPECT_NEAR(FadeLines()[0], 4.5f - 1.0f / 60, 1e-5f);

    // With the step made by the press this is 135 of 270, half the fade.
    Step(134);
    EXPECT_NEAR(NoticeAlpha(), 0.5f, 1e-4f);
    // Step 270 brings the alpha to zero, but the notice is hidden one frame later.
    Step(135);
    EXPECT_TRUE(NoticeShown()) << "a frame short of 4.5 s, faded out";
    EXPECT_EQ(NoticeAlpha(), 0.0f);
    Step();
    EXPECT_FALSE(NoticeShown());
    const std::vector<float> fade = FadeLines();
    ASSERT_EQ(fade.size(), 270u) << "one line a frame";
    for (size_t i = 1; i < fade.size(); ++i) EXPECT_NEAR(fade[i - 1] - fade[i], 1.0f / 60, 1e-5f);
    EXPECT_LE(fade.back(), 0.0f);
    StepSeconds(1);
    // A second later there are still 270 lines: the fade has ended, not just gone out of sight.
    EXPECT_EQ(FadeLines().size(), 270u);
}

// A slow frame during the fade (a stall, a call) counts its whole real second: the notice is gone
// 4.5 real seconds after the request all the same.
TEST_F(AdsNeverReady, TheFadeLastsItsRealSecondsAcrossASlowFrame) {
    Step();
    PressMenuReward();  // the fade's first 1/60 s
    // The number of frames run so far is also the index of the next one, which becomes the slow
    // frame.
    const uint64_t slow = engine.FramesRun();
    engine.SetFrameTimeSource([slow](uint64_t frame) -> std::optional<double> {
        if (frame == slow) return 1.0;
        // No value leaves the frame at its usual length, so only the chosen one is stretched.
        return std::nullopt;
    });
    Step();
    Step(207);  // 1/60 + 1 + 207/60 s: 3/60 s to go
    EXPECT_TRUE(NoticeShown());
    EXPECT_GT(NoticeAlpha(), 0.0f);
    // In sixtieths of a second the fade has now had 1 + 60 + 207 + 4 = 272, past the 270 it lasts.
    Step(4);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(AdsNeverReady, ASecondRequestDuringTheFadeOnlyWritesShowRequest) {
    Step();
    PressMenuReward();
    Step(100);
    gf::Log::Clear();
    PressMenuReward();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Show request!"}));
    EXPECT_TRUE(FadeLines().empty()) << "no second fade starts with the request";
    // 1 + 100 + 169 makes 270 steps of the first fade: fully transparent, yet still active until
    // the next frame. A restarted fade would still be showing then.
    Step(169);
    EXPECT_TRUE(NoticeShown());
    Step();
    EXPECT_FALSE(NoticeShown()) << "the first fade's end, unchanged";
    EXPECT_EQ(FadeLines().size(), 169u) << "one line a frame, from the one fade";
}

TEST_F(AdsNeverReady, TheNoticeFadesOnTheGameOverViewToo) {
    StartSafeRun();
    LoseTheRun();
    PressGameOverReward();
    EXPECT_TRUE(NoticeShown());
    // The lost run has stopped game time, so the notice can only go away on real time.
    StepSeconds(4.5);
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(Manager().gameOverView->ActiveInHierarchy());
}

TEST_F(AdsFlow, TheFirstRequestWithoutAManagerBringsUpTheNoticeAndMakesOne) {
    engine.scene().Destroy(Ads()->object());
    // Lets the destruction take effect, so that the press finds no manager.
    Step();
    ASSERT_EQ(Ads(), nullptr);
    gf::Log::Clear();
    PressMenuReward();
    EXPECT_TRUE(NoticeShown());
    EXPECT_NE(Ads(), nullptr);
    EXPECT_TRUE(Lines().empty()) << "no \"Show request!\" for the press that made the manager";
    // The manager made by the first press needs its own first frame and the 1.5 s load before the
    // second press can show an ad.
    WaitForTheAd();
    PressMenuReward();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"HandleRewardedAdLoaded event received", "Show!", "Show request!"}));
}

TEST_F(AdsFlow, StartingARunMakesAManagerWhenItsObjectIsGone) {
    engine.scene().Destroy(Ads()->object());
    Step();
    StartSafeRun();
    EXPECT_NE(Ads(), nullptr);
}

TEST_F(AdsFlow, ARequestBeforeANewManagersFirstFrameFindsNoAdReady) {
    // Launch ran the game manager's first frame, which made the copy; its own first frame,
    // which makes the ad, is the next one.
    ASSERT_NE(Ads(), nullptr);
    ASSERT_EQ(Ads()->rewardedAd, nullptr);
    PressMenuReward();
    EXPECT_TRUE(NoticeShown());
    // The line appears because a manager exists, even without an ad; a press that finds no manager
    // writes none.
    EXPECT_EQ(LinesContaining("Show request!", gf::Log::Level::Info), 1);
}

// Ads that pay nothing

struct NoPayCase {
    const char* name;
    // What the network does with its ads, and whether the test also presses the card's close
    // button.
    gf::StandInAdNetwork::Outcome outcome;
    bool pressClose;
    friend void PrintTo(const NoPayCase& c, std::ostream* os) { *os << c.name; }
};

class AdsNoPay : public AdsFixture, public testing::WithParamInterface<NoPayCase> {
protected:
    void SetUp() override { Launch(GetParam().outcome); }
};

TEST_P(AdsNoPay, AnAdClosedBeforeTheRewardPaysNothingAndSpendsTheManagerUntilReload) {
    WaitForTheAd();
    RewardedAdsManager* manager = Ads();
    PressMenuReward();
    StepSeconds(1);
    // One second into the countdown, before the reward is due.
    if (GetParam().pressClose) Click(gf::StandInAdNetwork::kCloseButton);
    // Outlasts the full countdown, so a reward that was merely late would show up in the checks
    // below.
    StepSeconds(kShowSeconds);
    EXPECT_EQ(Manager().emeralds, 0);
    EXPECT_EQ(Manager().level, 1);
    EXPECT_EQ(LinesContaining("HandleRewardedAdClosed event received", gf::Log::Level::Info), 1);
    // A replacement manager comes with a payout, so the same one is still in place and its ad is
    // used up.
    EXPECT_EQ(Ads(), manager);
    EXPECT_TRUE(Manager().rewardAdButton->object().ActiveInHierarchy());

    gf::Log::Clear();
    PressMenuReward();
    EXPECT_TRUE(NoticeShown()) << "the spent manager does not load again";
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Show request!"}));

    Manager().BackToMainMenu();
    Step(2);
    WaitForTheAd();
    EXPECT_TRUE(Ads()->rewardedAd->IsLoaded()) << "the reloaded scene's manager has a fresh ad";
}

// The first case runs an ad that would pay if watched, so the button alone stops the reward; in
// the second the ad closes by itself.
INSTANTIATE_TEST_SUITE_P(Ways, AdsNoPay,
                         testing::Values(NoPayCase{"TheCloseButton", gf::StandInAdNetwork::Outcome::Reward, true},
                                         NoPayCase{"AnAdThatClosesItself", gf::StandInAdNetwork::Outcome::Close, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class AdsFailing : public AdsFixture {
protected:
    void SetUp() override { Launch(Outcome::Fail); }
};

TEST_F(AdsFailing, AFailedLoadIsLoggedWithItsMessageAndEveryRequestBringsUpTheNotice) {
    WaitForTheAd();
    EXPECT_EQ(LinesContaining("HandleRewardedAdFailedToLoad event received with message: No fill", gf::Log::Level::Info), 1);
    PressMenuReward();
    EXPECT_TRUE(NoticeShown());
    // Longer than the 4.5 s fade, so the notice seen after the second press is a new one.
    StepSeconds(5);
    PressMenuReward();
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(LinesContaining("Show request!", gf::Log::Level::Info), 2);
    EXPECT_EQ(AllManagers().size(), 1u) << "no manager loads again";
}

}  // namespace
