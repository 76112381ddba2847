#include "ads/RewardedAdsManager.h"

#include <cstdint>
#include <functional>

#include "game/GameManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Math.h"
#include "platform/log/Log.h"

void RewardedAdsManager::OnFirstFrame() {
    gf::AdNetwork::Current().Initialize(APP_ID);
    RequestVideoAD();
    // Subscribing after the load is safe: events reach the handlers no sooner than the next frame.
    rewardedAd->loaded.AddListener(std::bind_front(&RewardedAdsManager::HandleRewardedAdLoaded, this));
    rewardedAd->failedToLoad.AddListener(std::bind_front(&RewardedAdsManager::HandleRewardedAdFailedToLoad, this));
    rewardedAd->opening.AddListener(std::bind_front(&RewardedAdsManager::HandleRewardedAdOpening, this));
    rewardedAd->failedToShow.AddListener(std::bind_front(&RewardedAdsManager::HandleRewardedAdFailedToShow, this));
    rewardedAd->userEarnedReward.AddListener(std::bind_front(&RewardedAdsManager::HandleUserEarnedReward, this));
    rewardedAd->closed.AddListener(std::bind_front(&RewardedAdsManager::HandleRewardedAdClosed, this));
}

void RewardedAdsManager::RequestVideoAD() {
    gf::AdNetwork& network = gf::AdNetwork::Current();
    rewardedAd = network.CreateRewardedAd(ID_VIDEO);
    rewardedAd->Load(network.BuildRequest());
}

void RewardedAdsManager::HandleRewardedAdLoaded(gf::RewardedAd&, const gf::AdEventArgs&) {
    gf::Log::Info("HandleRewardedAdLoaded event received");
}

void RewardedAdsManager::HandleRewardedAdFailedToLoad(gf::RewardedAd&, const gf::AdError& error) {
    gf::Log::Info("HandleRewardedAdFailedToLoad event received with message: " + error.message);
}

void RewardedAdsManager::HandleRewardedAdOpening(gf::RewardedAd&, const gf::AdEventArgs&) {
    gf::Log::Info("HandleRewardedAdOpening event received");
}

void RewardedAdsManager::HandleRewardedAdFailedToShow(gf::RewardedAd&, const gf::AdError& error) {
    gf::Log::Info("HandleRewardedAdFailedToShow event received with message: " + error.message);
}

void RewardedAdsManager::HandleUserEarnedReward(gf::RewardedAd&, const gf::AdReward&) {
    GameManager& manager = *GameManager::Instance;
    // The bonus is worked out from the level before this reward's level-up.
    // Done in 64 bits and cut to range: a foreign profile's level or experience may be anything.
    const int bonusBase = gf::ClampToInt32(2 * std::int64_t{manager.emeraldsForAd});
    if (manager.rewTipe == GameManager::kMenuReward) {
        // On the main menu: exactly enough for the next level, with 10 over.
        manager.AddExperience(gf::ClampToInt32(std::int64_t{manager.experienceForLevelUp} - manager.experience + 10));
        manager.AddEmerals(bonusBase);
        manager.RefreshMainViewAfterAD();
        manager.SavePlayer();
        manager.SetActiveRewardButtons(false);
    } else {
        manager.AddEmerals(bonusBase);
        manager.RefreshMainViewAfterAD();
        manager.SavePlayer();
        manager.ExtraLife();
    }
}

void RewardedAdsManager::HandleRewardedAdClosed(gf::RewardedAd&, const gf::AdEventArgs&) {
    gf::Log::Info("HandleRewardedAdClosed event received");
}

void RewardedAdsManager::DisplayRewardedVideo() {
    // A copy made this frame has no ad before its first frame: that is an ad still loading.
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        gf::Log::Info("Show!");
    } else {
        GameManager::Instance->ShowAdsNotReadyMsg();
    }
}
