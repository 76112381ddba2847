#pragma once

#include <functional>
#include <vector>

namespace gf {

class RewardedAd;

/// One event of a rewarded ad. Listeners get the sender and the event's argument, always on
/// the frame loop (RewardedAd::EventSink sees to that).
template <class Args>
class AdEvent {
public:
    using Listener = std::function<void(RewardedAd& sender, const Args& args)>;

    /// Frame loop. Listeners run in the order they were added.
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    /// Frame loop only; the network's adapters raise events through RewardedAd::EventSink.
    void Raise(RewardedAd& sender, const Args& args) const {
        // A listener may add listeners; run the ones there at the raise.
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(sender, args);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace gf
