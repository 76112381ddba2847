#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/StandInAdNetwork.h"
#include "support/EngineFixture.h"

/// An empty scene over a stand-in network with short delays, and ads whose events are written
/// down as "event@frame" (failures with their message after a colon).
class StandInAdFixture : public EngineFixture {
protected:
    using Outcome = gf::StandInAdNetwork::Outcome;
    static constexpr double kLoadSeconds = 0.5;   // 30 frames
    static constexpr double kShowSeconds = 2;     // 120 frames
    static constexpr double kCloseAfter = 1;      // 60 frames

    void SetUp() override { Use(Outcome::Reward); }

    // A test may call this again after SetUp to change the outcome. Ads have to be made
    // afterwards, since they come from whichever network is current.
    void Use(Outcome outcome) {
        gf::StandInAdNetwork::Settings settings;
        settings.outcome = outcome;
        settings.loadSeconds = kLoadSeconds;
        settings.showSeconds = kShowSeconds;
        settings.closeAfterSeconds = kCloseAfter;
        engine.SetAdNetwork(std::make_unique<gf::StandInAdNetwork>(settings));
        Load([](gf::Scene&) {});
    }

    /// A fresh ad of the initialised network, listened to.
    std::shared_ptr<gf::RewardedAd> NewAd(const std::string& unit = "test-unit") {
        gf::AdNetwork::Current().Initialize("test-app");
        std::shared_ptr<gf::RewardedAd> ad = gf::AdNetwork::Current().CreateRewardedAd(unit);
        Listen(*ad);
        return ad;
    }
    /// A loaded ad: made, loaded and stepped until its load has ended.
    std::shared_ptr<gf::RewardedAd> LoadedAd() {
        std::shared_ptr<gf::RewardedAd> ad = NewAd();
        ad->Load(gf::AdNetwork::Current().BuildRequest());
        // Only outcomes whose load succeeds pass the check below. Clearing the list then leaves it
        // to what the test does next.
        StepSeconds(kLoadSeconds);
        EXPECT_TRUE(ad->IsLoaded());
        events.clear();
        return ad;
    }

    void Listen(gf::RewardedAd& ad) {
        ad.loaded.AddListener([this](gf::RewardedAd&, const gf::AdEventArgs&) { Note("loaded"); });
        ad.failedToLoad.AddListener([this](gf::RewardedAd&, const gf::AdError& e) { Note("failedToLoad:" + e.message); });
        ad.opening.AddListener([this](gf::RewardedAd&, const gf::AdEventArgs&) { Note("opening"); });
        ad.failedToShow.AddListener([this](gf::RewardedAd&, const gf::AdError& e) { Note("failedToShow:" + e.message); });
        ad.userEarnedReward.AddListener([this](gf::RewardedAd&, const gf::AdReward&) { Note("userEarnedReward"); });
        ad.closed.AddListener([this](gf::RewardedAd&, const gf::AdEventArgs&) { Note("closed"); });
    }

    // Rounds to the nearest frame at 60 a second, so 1.9 s gives 114 frames even if the product
    // falls just short.
    void StepSeconds(double seconds) { Step(int(seconds * 60 + 0.5)); }
    /// The frame that the next Step() runs.
    uint64_t NextFrame() const { return engine.FramesRun(); }
    static std::string At(const std::string& event, uint64_t frame) { return event + "@" + std::to_string(frame); }

    std::vector<std::string> events;
    bool offTheFrameLoop = false;

private:
    void Note(const std::string& what) {
        // loop_ is the thread that built the fixture. The flag is not reset here, so one stray
        // event is enough to show.
        if (std::this_thread::get_id() != loop_) offTheFrameLoop = true;
        // Only the first colon splits: "failedToLoad:No fill: x" on frame 29 becomes
        // "failedToLoad@29:No fill: x".
        const std::string event = what.substr(0, what.find(':'));
        events.push_back(At(event, engine.time().frame) + (what.size() > event.size() ? what.substr(event.size()) : ""));
    }
    std::thread::id loop_ = std::this_thread::get_id();
};
