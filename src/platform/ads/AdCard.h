#pragma once

// Engine-internal: part of the stand-in ad network; game code uses platform/ads/AdNetwork.h.

#include <memory>

#include "platform/scene/Component.h"

namespace gf {

class Button;
class SceneObject;
class StandInRewardedAd;
class TextLabel;
class UiImage;

/// The stand-in network's full-screen ad: a "sponsored" card with a countdown to the reward and
/// a close button. It lies over everything and takes every touch while it is up; it leaves the
/// time scale as it found it. It goes when its ad has closed.
class AdCard : public Component {
public:
    /// Puts a card for `ad` over the current scene, its close button registered for input
    /// scripts under StandInAdNetwork::kCloseButton.
    static SceneObject& Open(std::weak_ptr<StandInRewardedAd> ad, double showSeconds);

    AdCard(std::weak_ptr<StandInRewardedAd> ad, double showSeconds) : ad_(std::move(ad)), showSeconds_(showSeconds) {}

    void OnFrame() override { Refresh(); }

    TextLabel* countdown = nullptr;  ///< whole seconds left to the reward
    UiImage* progress = nullptr;     ///< fills as the countdown runs
    Button* closeBtn = nullptr;

private:
    /// Follows the ad: the countdown while it shows, gone once it has closed.
    void Refresh();
    /// Ends the show at the player's wish: nothing is paid.
    void CloseEarly();

    std::weak_ptr<StandInRewardedAd> ad_;
    double showSeconds_;
};

}  // namespace gf
