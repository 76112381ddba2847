#include "platform/ads/StandInRewardedAd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/StandInAdFixture.h"
#include "platform/Probe.h"
#include "platform/time/Time.h"

// Threads: the stand-in network's loads end on its worker thread.

namespace {

using StandInAd = StandInAdFixture;

// Loading

struct LoadCase {
    const char* name;
    gf::StandInAdNetwork::Outcome outcome;
    const char* event;  // what the 30th frame after the load delivers; empty: nothing, ever
    bool loaded;
    // GoogleTest finds this through argument-dependent lookup and prints the name for a case
    // instead of the raw bytes of the struct.
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class StandInAdLoad : public StandInAdFixture, public testing::WithParamInterface<LoadCase> {};

TEST_P(StandInAdLoad, EndsAfterItsDelayOnTheFrameLoop) {
    Use(GetParam().outcome);
    // These frames make `start` differ from 0, so a delay counted from the start of the clock
    // instead of from the load would end too early.
    Step(3);
    const std::shared_ptr<gf::RewardedAd> ad = NewAd();
    const uint64_t start = NextFrame();
    ad->Load(gf::AdNetwork::Current().BuildRequest());
    // The load is asked for before frame `start` runs, so these steps cover start to start + 28.
    // The next one is frame start + 29, the thirtieth, which ends half a second of 1/60 s frames.
    Step(29);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->IsLoaded());
    Step(1);
    if (*GetParam().event) {
        ASSERT_EQ(events.size(), 1u);
        // A failure carries its message after a colon, which is cut off here. Without a colon find
        // gives npos, and substr then keeps the whole string.
        EXPECT_EQ(events[0].substr(0, events[0].find(':')), At(GetParam().event, start + 29))
            << "on the frame the real clock reaches the delay";
    }
    EXPECT_EQ(ad->IsLoaded(), GetParam().loaded);
    // Long enough to catch a second event after the first, or a late one in the case that must
    // stay silent.
    StepSeconds(5);
    EXPECT_EQ(events.size(), *GetParam().event ? 1u : 0u);
    EXPECT_FALSE(offTheFrameLoop);
}

// The lambda turns each name into part of a test's name, so names must be unique within the suite
// and hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Outcomes, StandInAdLoad,
                         testing::Values(LoadCase{"Reward", gf::StandInAdNetwork::Outcome::Reward, "loaded", true},
                                         LoadCase{"Close", gf::StandInAdNetwork::Outcome::Close, "loaded", true},
                                         LoadCase{"Fail", gf::StandInAdNetwork::Outcome::Fail, "failedToLoad", false},
                                         LoadCase{"Never", gf::StandInAdNetwork::Outcome::Never, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInAd, AFailedLoadSaysWhyInItsMessage) {
    Use(Outcome::Fail);
    const std::shared_ptr<gf::RewardedAd> ad = NewAd();
    ad->Load(gf::AdNetwork::Current().BuildRequest());
    StepSeconds(kLoadSeconds);
    EXPECT_EQ(events, (std::vector<std::string>{At("failedToLoad", 29) + ":No fill: the network has no ad to serve."}));
}

struct RefusedCase {
    const char* name;
    bool initialise;
    const char* unit;
    // Calls of Load made in a row before the single step; with 2, the second call is the one
    // refused.
    int loads;
    const char* message;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class StandInAdRefusal : public StandInAdFixture, public testing::WithParamInterface<RefusedCase> {};

TEST_P(StandInAdRefusal, FailsOnTheNextFrameWithTheReason) {
    const RefusedCase& c = GetParam();
    if (c.initialise) gf::AdNetwork::Current().Initialize("test-app");
    const std::shared_ptr<gf::RewardedAd> ad = gf::AdNetwork::Current().CreateRewardedAd(c.unit);
    Listen(*ad);
    for (int i = 0; i < c.loads; ++i) ad->Load(gf::AdNetwork::Current().BuildRequest());
    Step();
    ASSERT_FALSE(events.empty());
    // Frame 0 is the one step taken, so the refusal arrives through the frame loop and does not
    // wait out the load delay.
    EXPECT_EQ(events.back(), At("failedToLoad", 0) + ":" + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, StandInAdRefusal,
    testing::Values(RefusedCase{"BeforeTheNetworkIsInitialised", false, "unit", 1,
                                "The ad network was not initialised with an application identifier."},
                    RefusedCase{"WithoutAnAdUnit", true, "", 1, "No ad unit identifier."},
                    RefusedCase{"ASecondTime", true, "unit", 2, "This ad was loaded before; an ad loads once."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInAd, AnEmptyApplicationIdentifierDoesNotInitialise) {
    gf::AdNetwork::Current().Initialize("");
    const std::shared_ptr<gf::RewardedAd> ad = gf::AdNetwork::Current().CreateRewardedAd("unit");
    Listen(*ad);
    ad->Load(gf::AdNetwork::Current().BuildRequest());
    Step();
    ASSERT_EQ(events.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // message open.
    EXPECT_EQ(events[0].rfind(At("failedToLoad", 0), 0), 0u) << events[0];
}

TEST_F(StandInAd, AnAdDroppedBeforeItsLoadEndsHearsNothingAndHarmsNothing) {
    std::shared_ptr<gf::RewardedAd> ad = NewAd();
    ad->Load(gf::AdNetwork::Current().BuildRequest());
    Step(10);
    // Ten of the thirty frames have passed, so the load is still pending when the test lets go of
    // its pointer. The two seconds that follow run well past the moment it would have ended.
    ad.reset();
    StepSeconds(2);
    EXPECT_TRUE(events.empty());
}

// Showing

struct ShowCase {
    const char* name;
    gf::StandInAdNetwork::Outcome outcome;
    std::vector<std::pair<const char*, int>> events;  // frames after the show
    friend void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }
};

class StandInAdShow : public StandInAdFixture, public testing::WithParamInterface<ShowCase> {};

TEST_P(StandInAdShow, TellsTheOutcomeThroughItsEventsAndIsSpentAfterwards) {
    Use(GetParam().outcome);
    const std::shared_ptr<gf::RewardedAd> ad = LoadedAd();
    const uint64_t shown = NextFrame();
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad cannot be shown again";
    // The extra second would bring out an event that came late or twice.
    StepSeconds(kShowSeconds + 1);
    std::vector<std::string> expected;
    // If `shown` were 40, the reward's offset of 119 would give frame 159, the 120th frame after
    // the show and so 2 s later.
    for (const auto& [event, after] : GetParam().events) expected.push_back(At(event, shown + uint64_t(after)));
    // The whole list is compared, so LoadedAd has to leave no event of the load behind.
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_FALSE(offTheFrameLoop);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StandInAdShow,
    testing::Values(
        // Opening on the next frame, the reward and the close once the 2 s countdown is over.
        ShowCase{"Reward", gf::StandInAdNetwork::Outcome::Reward, {{"opening", 0}, {"userEarnedReward", 119}, {"closed", 119}}},
        // Closed after 1 s, and the reward never comes.
        ShowCase{"Close", gf::StandInAdNetwork::Outcome::Close, {{"opening", 0}, {"closed", 59}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInAd, TheRewardComesOnTheFrameTheCountdownEndsNotBefore) {
    const std::shared_ptr<gf::RewardedAd> ad = LoadedAd();
    ad->Show();
    // These steps end on offset 118, one frame short of the countdown's end; the next step brings
    // the reward and the close together.
    Step(119);
    EXPECT_EQ(events.size(), 1u) << "only the opening";
    Step(1);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(StandInAd, AnAdThatIsNotLoadedFailsToShow) {
    const std::shared_ptr<gf::RewardedAd> ad = NewAd();
    ad->Load(gf::AdNetwork::Current().BuildRequest());
    Step();
    // The load was asked for one frame ago and needs thirty. Frame 0 has run, so the refusal is
    // due on frame 1.
    ad->Show();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{At("failedToShow", 1) + ":The ad is not loaded."}));
    StepSeconds(kLoadSeconds);
    EXPECT_TRUE(ad->IsLoaded()) << "the failed show leaves the load alone";
}

TEST_F(StandInAd, OneAdIsShownAtATime) {
    const std::shared_ptr<gf::RewardedAd> first = LoadedAd();
    const std::shared_ptr<gf::RewardedAd> second = LoadedAd();
    first->Show();
    const uint64_t frame = NextFrame();
    second->Show();
    Step();
    // Both shows were asked for between the same two frames, so both answers come on one frame, in
    // the order of the calls.
    EXPECT_EQ(events, (std::vector<std::string>{At("opening", frame), At("failedToShow", frame) + ":Another ad is on the screen."}));
    EXPECT_TRUE(second->IsLoaded()) << "the second can be shown once the first has closed";
}

TEST_F(StandInAd, LeavesTheTimeScaleAsItFoundIt) {
    const std::shared_ptr<gf::RewardedAd> ad = LoadedAd();
    gf::Time::SetScale(0.25f);
    ad->Show();
    // The scale is looked at once while the ad is still up and once after it has closed, so
    // neither a change on opening nor a wrong value put back on closing goes unseen.
    StepSeconds(1);
    EXPECT_EQ(gf::Time::Scale(), 0.25f);
    StepSeconds(kShowSeconds);
    EXPECT_EQ(gf::Time::Scale(), 0.25f);
}

TEST_F(StandInAd, EventsReachTheirListenersBeforeTheFramesComponents) {
    const std::shared_ptr<gf::RewardedAd> ad = NewAd();
    std::vector<uint64_t> loadedSeenAt;
    engine.scene().CreateObject("Probe").AddComponent<Probe>().onFrame = [&] {
        // Only the first frame on which the component finds an event is kept. The load ends on
        // frame 29; if components ran before the listeners, the probe would see it on frame 30.
        if (!events.empty() && loadedSeenAt.empty()) loadedSeenAt.push_back(engine.time().frame);
    };
    ad->Load(gf::AdNetwork::Current().BuildRequest());
    StepSeconds(1);
    EXPECT_EQ(loadedSeenAt, (std::vector<uint64_t>{29}));
}

TEST_F(StandInAd, ManyAdsLoadAndShowInTurnWhileTheWorkerRuns) {
    // Ads coming and going on every frame: the work that is due at once runs on the worker
    // while the frame loop goes on. Under ThreadSanitizer this is the race check.
    std::vector<std::shared_ptr<gf::RewardedAd>> ads;
    for (int i = 0; i < 40; ++i) {
        ads.push_back(NewAd());
        ads.back()->Load(gf::AdNetwork::Current().BuildRequest());
        ads.back()->Show();  // not loaded yet: fails at once, on the worker
        // Drops the oldest ad on 14 of the 40 rounds, which leaves 26. The oldest one dropped has
        // lived 26 frames, less than the 30 a load takes, so each goes while its load is pending.
        if (i % 3 == 0) ads.erase(ads.begin());
        Step();
    }
    StepSeconds(kLoadSeconds);
    int shown = 0;
    for (const auto& ad : ads)
        if (ad->IsLoaded()) {
            ad->Show();
            // Only one ad can be on the screen, so this one must close before the next is shown.
            StepSeconds(kShowSeconds);
            ++shown;
        }
    // Each ad left must have loaded in spite of its earlier failed show; one that had not would be
    // skipped and make the count fall short.
    EXPECT_EQ(shown, int(ads.size()));
    EXPECT_FALSE(offTheFrameLoop);
}

}  // namespace
