#pragma once

// Engine-internal: the stand-in ad network, which the app installs; game code uses
// platform/ads/AdNetwork.h.

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdWorker.h"
#include "platform/scene/ObjectHandle.h"

namespace gf {

/// The ad network of the desktop window and the headless runner. It behaves as a phone's
/// network does: loads end on its own thread after a delay, a shown ad covers the whole screen
/// (a "sponsored" card with a countdown and a close button, see AdCard) and pays its reward only
/// when watched to the end. Its delays count on the frame loop's real clock (AdWorker).
class StandInAdNetwork : public AdNetwork {
public:
    /// What every ad of the run does.
    enum class Outcome {
        Reward,  ///< loads; shown, pays once the countdown is over, unless closed early
        Close,   ///< loads; shown, closes itself before the reward
        Fail,    ///< the load fails
        Never,   ///< the load never ends
    };
    struct Settings {
        Outcome outcome = Outcome::Reward;
        double loadSeconds = 1.5;        ///< from a load to its loaded or failed event
        double showSeconds = 5;          ///< the card's countdown to the reward
        double closeAfterSeconds = 2;    ///< Outcome::Close: when the card closes itself
    };

    /// The name by which input scripts press the card's close button.
    static constexpr const char* kCloseButton = "AdCard.closeBtn";

    StandInAdNetwork();
    explicit StandInAdNetwork(Settings settings);

    void Initialize(const std::string& appId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    void BeginFrame(double realNow) override { worker_.AdvanceTo(realNow); }
    std::vector<std::string> LateControls() const override { return {kCloseButton}; }

    // For the stand-in's ads and their card.
    const Settings& settings() const { return settings_; }
    bool Initialized() const { return initialized_; }
    AdWorker& worker() { return worker_; }
    /// The card on the screen, if any: one ad is shown at a time.
    ObjectHandle& card() { return card_; }

private:
    Settings settings_;
    bool initialized_ = false;
    ObjectHandle card_;
    // Last, so the thread is joined before anything its work might reach goes.
    AdWorker worker_;
};

}  // namespace gf
