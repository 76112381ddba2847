#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdEventArgs.h"
#include "platform/ads/RewardedAd.h"
#include "platform/scene/Component.h"

/// Loads one rewarded video on the object copied from the game manager's `adsTemplate`, logs
/// its events and pays its reward: on the main menu a level and an emerald bonus, after a lost
/// run the same bonus and an extra life. Each copy loads exactly one ad, once; a fresh copy
/// replaces it after a paid reward.
class RewardedAdsManager : public gf::Component {
public:
    /// The ad network's identifiers for this game, fixed for the component's life.
    RewardedAdsManager(std::string appId, std::string videoId)
        : APP_ID(std::move(appId)), ID_VIDEO(std::move(videoId)) {}

    const std::string APP_ID;    ///< the application, for the network's initialisation
    const std::string ID_VIDEO;  ///< the rewarded-video ad unit
    std::shared_ptr<gf::RewardedAd> rewardedAd;

    /// Every field above, for the state dump (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("APP_ID", APP_ID);
        v("ID_VIDEO", ID_VIDEO);
        v("rewardedAd", rewardedAd);
    }

    /// Start-up: initialises the network, loads the ad, then listens to its events.
    void OnFirstFrame() override;

    /// Makes this manager's one ad and starts loading it.
    void RequestVideoAD();

    void HandleRewardedAdLoaded(gf::RewardedAd& sender, const gf::AdEventArgs& args);
    void HandleRewardedAdFailedToLoad(gf::RewardedAd& sender, const gf::AdError& error);
    void HandleRewardedAdOpening(gf::RewardedAd& sender, const gf::AdEventArgs& args);
    void HandleRewardedAdFailedToShow(gf::RewardedAd& sender, const gf::AdError& error);
    /// Pays by the manager's reward kind; the network's reward type and amount do not count.
    void HandleUserEarnedReward(gf::RewardedAd& sender, const gf::AdReward& reward);
    void HandleRewardedAdClosed(gf::RewardedAd& sender, const gf::AdEventArgs& args);

    /// Shows the ad if it is loaded, else the not-ready notice.
    void DisplayRewardedVideo();
};
