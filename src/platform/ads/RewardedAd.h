#pragma once

#include <memory>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdEventArgs.h"
#include "platform/ads/AdRequest.h"

namespace gf {

class FrameQueue;

/// A rewarded video ad of an ad network: loaded once, shown once, with six events. Made by
/// AdNetwork::CreateRewardedAd and used on the frame loop only; whatever thread the network
/// works on, the events reach their listeners on the frame loop at the start of a frame.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    /// Raises an ad's events from any thread: each one is queued for the frame loop and handed
    /// to the ad's listeners at the start of the next frame, or dropped if the ad is gone by then.
    class EventSink {
    public:
        void Loaded() const;
        void FailedToLoad(AdError error) const;
        void Opening() const;
        void FailedToShow(AdError error) const;
        void UserEarnedReward(AdReward reward) const;
        void Closed() const;

    private:
        friend class RewardedAd;
        EventSink(std::shared_ptr<FrameQueue> queue, std::weak_ptr<RewardedAd> ad)
            : queue_(std::move(queue)), ad_(std::move(ad)) {}
        template <class Args>
        void Post(AdEvent<Args> RewardedAd::*event, Args args) const;

        std::shared_ptr<FrameQueue> queue_;
        std::weak_ptr<RewardedAd> ad_;
    };

    explicit RewardedAd(std::shared_ptr<FrameQueue> queue) : queue_(std::move(queue)) {}
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;
    virtual ~RewardedAd() = default;

    AdEvent<AdEventArgs> loaded;
    AdEvent<AdError> failedToLoad;
    AdEvent<AdEventArgs> opening;
    AdEvent<AdError> failedToShow;
    AdEvent<AdReward> userEarnedReward;
    AdEvent<AdEventArgs> closed;

    /// Starts loading; ends, later, with the loaded or the failed-to-load event.
    virtual void Load(const AdRequest& request) = 0;
    /// True only while a loaded ad can be shown.
    virtual bool IsLoaded() const = 0;
    /// Shows the ad full-screen; the outcome comes through the events (opening, then the
    /// reward if it was watched to the end, then closed; or failed to show).
    virtual void Show() = 0;

protected:
    /// Frame loop; the ad must be owned by a shared_ptr (not in the constructor).
    EventSink Events() { return EventSink(queue_, weak_from_this()); }

private:
    std::shared_ptr<FrameQueue> queue_;
};

}  // namespace gf
