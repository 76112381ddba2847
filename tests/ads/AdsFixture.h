#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "ads/RewardedAdsManager.h"
#include "game/ManagerFixture.h"
#include "platform/ads/StandInAdNetwork.h"
#include "platform/physics/Collider.h"
#include "platform/ui/GroupAlpha.h"

/// The real scene over the stand-in network with its own delays (a 1.5 s load, a 5 s show),
/// after the manager's first frame.
class AdsFixture : public ManagerLaunchFixture {
protected:
    using Outcome = gf::StandInAdNetwork::Outcome;
    static constexpr double kLoadSeconds = 1.5;
    static constexpr double kShowSeconds = 5;

    void SetUp() override { Launch(Outcome::Reward); }

    void Launch(Outcome outcome) {
        gf::StandInAdNetwork::Settings settings;
        settings.outcome = outcome;
        engine.SetAdNetwork(std::make_unique<gf::StandInAdNetwork>(settings));
        ManagerFixture::Launch();
    }

    /// Lets the latest manager start up and its ad load.
    void WaitForTheAd() { StepSeconds(kLoadSeconds + 0.1); }
    void PressMenuReward() { Click("GameManager.rewardAdButton"); }
    void PressGameOverReward() { Click("GameManager.rewardAdButtonGameOver"); }
    /// The countdown, and the frame whose start hands out the reward.
    void WatchToTheEnd() { StepSeconds(kShowSeconds + 1.0 / 60); }

    RewardedAdsManager* Ads() { return Manager().adsManager.Get(); }
    std::vector<RewardedAdsManager*> AllManagers() { return AllActive<RewardedAdsManager>(); }
    float NoticeAlpha() { return Manager().adsNotReadyMsg->GetComponent<gf::GroupAlpha>()->alpha; }
    bool NoticeShown() { return Manager().adsNotReadyMsg->ActiveInHierarchy(); }

    /// The log lines that are bare numbers: the notice's remaining time, one a frame.
    std::vector<float> FadeLines() {
        std::vector<float> out;
        for (const gf::Log::Line& line : gf::Log::Lines()) {
            float v = 0;
            const char* end = line.text.data() + line.text.size();
            const auto [p, ec] = std::from_chars(line.text.data(), end, v);
            if (ec == std::errc() && p == end) out.push_back(v);
        }
        return out;
    }
    /// The log without the fade's numbers.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const gf::Log::Line& line : gf::Log::Lines()) {
            float v = 0;
            const char* end = line.text.data() + line.text.size();
            const auto [p, ec] = std::from_chars(line.text.data(), end, v);
            if (ec != std::errc() || p != end) out.push_back(line.text);
        }
        return out;
    }

    /// Ends a safe run the way a player loses one: a strike on the last life, then the wreck's
    /// 1.5 s until the game-over view freezes the game.
    void LoseTheRun() {
        constexpr int kStrikeLayer = 30;
        // A revival comes with a fresh shield: the strike waits until it has run out.
        for (int i = 0; i < 60 && Ship().shield; ++i) StepSeconds(1);
        ASSERT_FALSE(Ship().shield);
        gf::Physics::SetLayersCollide(layers::kPlayer, kStrikeLayer, true);
        Ship().lifes = 1;
        gf::SceneObject& rock = engine.scene().CreateObject("Test Rock");
        rock.SetLayer(kStrikeLayer);
        rock.SetPosition(Ship().object().Position());
        rock.AddComponent<gf::Collider>(std::vector<gf::Vec2>{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
        Step();
        engine.scene().Destroy(rock);
        StepSeconds(1.6);
        gf::Physics::SetLayersCollide(layers::kPlayer, kStrikeLayer, false);
        ASSERT_TRUE(Manager().gameOverView->ActiveInHierarchy());
        ASSERT_EQ(gf::Time::Scale(), 0.0f);
    }
};
