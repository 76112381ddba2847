#pragma once

// Engine-internal: part of the stand-in ad network; game code uses platform/ads/AdNetwork.h.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/RewardedAd.h"

namespace gf {

class StandInAdNetwork;

/// A rewarded ad of the stand-in network. Loaded once and shown once, as the game expects of
/// any network: after a failed load or a show it is spent.
class StandInRewardedAd : public RewardedAd {
public:
    StandInRewardedAd(StandInAdNetwork& network, std::string adUnitId, std::shared_ptr<FrameQueue> queue);

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override;
    void Show() override;

    // For its card.
    /// From Show until the ad has closed.
    bool IsShowing() const;
    /// Real seconds until the reward; 0 once the countdown is over.
    double SecondsLeft() const;
    /// The card's close button: ends the show; nothing is paid unless the reward came first.
    void Close();

private:
    enum class Phase : uint8_t { New, Loading, Loaded, Failed, Showing, Spent };
    /// Shared with the work on the network's thread, which may outlive the ad.
    using SharedPhase = std::shared_ptr<std::atomic<Phase>>;

    /// Ends a show once: the first of the reward, the close button and the self-close wins.
    static bool Finish(std::atomic<Phase>& phase);
    void FailToShow(std::string message);

    StandInAdNetwork& network_;
    std::string adUnitId_;
    SharedPhase phase_ = std::make_shared<std::atomic<Phase>>(Phase::New);
    double rewardAt_ = 0;  // on the frame loop's real clock
};

}  // namespace gf
