#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdRequest.h"
#include "platform/ads/RewardedAd.h"

namespace gf {

/// An advertising network as the game uses it: initialise, make rewarded ads, build requests.
/// The engine owns one (the stand-in unless the app installs another); a phone network's
/// adapter implements this and RewardedAd, and nothing in the game changes.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// The engine's network.
    static AdNetwork& Current();

    /// Starts the network for an application identifier; may be called more than once.
    virtual void Initialize(const std::string& appId) = 0;
    /// A fresh rewarded ad for an ad-unit identifier, not loaded yet.
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    /// A default request: no targeting, keywords or test settings.
    AdRequest BuildRequest() const { return {}; }

    /// Engine: the start of each frame, with the frame's real clock, before the events queued
    /// for the frame loop are handed out.
    virtual void BeginFrame(double /*realNow*/) {}
    /// Names of interface controls the network makes only while an ad is on the screen, so that
    /// input scripts may name them before they exist.
    virtual std::vector<std::string> LateControls() const { return {}; }
};

}  // namespace gf
