/*
 * Carries an ad's events from whatever thread raises them to the frame loop. Each sink method
 * names an event member and its argument, and Post queues a closure that raises it when the frame
 * queue is drained.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/app/FrameQueue.h"

namespace gf {

template <class Args>
void RewardedAd::EventSink::Post(AdEvent<Args> RewardedAd::*event, Args args) const {
    // Only the weak reference crosses threads; the ad itself is touched on the frame loop.
    queue_->Post([ad = ad_, event, args = std::move(args)] {
        // The locked pointer keeps the ad alive until its listeners return, even if one drops the
        // game's last reference.
        if (const std::shared_ptr<RewardedAd> sender = ad.lock()) (sender.get()->*event).Raise(*sender, args);
    });
}

void RewardedAd::EventSink::Loaded() const { Post(&RewardedAd::loaded, AdEventArgs{}); }
void RewardedAd::EventSink::FailedToLoad(AdError error) const { Post(&RewardedAd::failedToLoad, std::move(error)); }
void RewardedAd::EventSink::Opening() const { Post(&RewardedAd::opening, AdEventArgs{}); }
void RewardedAd::EventSink::FailedToShow(AdError error) const { Post(&RewardedAd::failedToShow, std::move(error)); }
void RewardedAd::EventSink::UserEarnedReward(AdReward reward) const {
    Post(&RewardedAd::userEarnedReward, std::move(reward));
}
void RewardedAd::EventSink::Closed() const { Post(&RewardedAd::closed, AdEventArgs{}); }

}  // namespace gf
