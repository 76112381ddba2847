/*
 * Plays out a rewarded ad's life as timed jobs on the network's worker, whose events come back
 * through the EventSink. The jobs capture the shared phase and the sink, not the ad, so they can
 * run after it is gone. The phase decides which calls and jobs still take effect.
 */
#include "platform/ads/StandInRewardedAd.h"

#include <algorithm>

#include "platform/ads/AdCard.h"
#include "platform/ads/StandInAdNetwork.h"
#include "platform/scene/SceneObject.h"

namespace gf {

StandInRewardedAd::StandInRewardedAd(StandInAdNetwork& network, std::string adUnitId, std::shared_ptr<FrameQueue> queue)
    : RewardedAd(std::move(queue)), network_(network), adUnitId_(std::move(adUnitId)) {}

void StandInRewardedAd::Load(const AdRequest&) {
    const EventSink events = Events();
    auto fail = [&](const char* message) {
        network_.worker().RunAfter(0, [events, message] { events.FailedToLoad({message}); });
    };
    // A refused load leaves the phase alone, so a second Load on a loaded ad reports failure yet
    // the ad can still be shown.
    if (phase_->load() != Phase::New) return fail("This ad was loaded before; an ad loads once.");
    if (!network_.Initialized()) return fail("The ad network was not initialised with an application identifier.");
    if (adUnitId_.empty()) return fail("No ad unit identifier.");

    phase_->store(Phase::Loading);
    const StandInAdNetwork::Outcome outcome = network_.settings().outcome;
    if (outcome == StandInAdNetwork::Outcome::Never) return;  // it stays loading
    network_.worker().RunAfter(network_.settings().loadSeconds, [phase = phase_, events, outcome] {
        if (outcome == StandInAdNetwork::Outcome::Fail) {
            phase->store(Phase::Failed);
            events.FailedToLoad({"No fill: the network has no ad to serve."});
        } else {
            // Stored before the event is queued, so a listener that calls Show at once finds the
            // ad loaded.
            phase->store(Phase::Loaded);
            events.Loaded();
        }
    });
}

bool StandInRewardedAd::IsLoaded() const { return phase_->load() == Phase::Loaded; }

void StandInRewardedAd::Show() {
    if (!IsLoaded()) return FailToShow("The ad is not loaded.");
    if (network_.card().IsValid()) return FailToShow("Another ad is on the screen.");

    const StandInAdNetwork::Settings& settings = network_.settings();
    AdWorker& worker = network_.worker();
    const EventSink events = Events();
    // Phase and reward time must be set before the card opens: its first Refresh reads both and
    // destroys the card if the ad is not showing.
    phase_->store(Phase::Showing);
    rewardAt_ = worker.Now() + settings.showSeconds;
    const auto self = std::static_pointer_cast<StandInRewardedAd>(shared_from_this());
    network_.card() = AdCard::Open(self, settings.showSeconds).Handle();

    worker.RunAfter(0, [events] { events.Opening(); });
    worker.RunAfter(settings.showSeconds, [phase = phase_, events] {
        if (!Finish(*phase)) return;
        events.UserEarnedReward({"Reward", 1});
        events.Closed();
    });
    // With the default 2 and 5 seconds, this job ends the show first and the reward job then finds
    // it spent. At equal times the reward job wins, having been queued first.
    if (settings.outcome == StandInAdNetwork::Outcome::Close)
        worker.RunAfter(settings.closeAfterSeconds, [phase = phase_, events] {
            if (Finish(*phase)) events.Closed();
        });
}

bool StandInRewardedAd::IsShowing() const { return phase_->load() == Phase::Showing; }

// Shown at 10 for 5 seconds, the ad has 2.5 left at 12.5; the clamp holds later reads at 0.
double StandInRewardedAd::SecondsLeft() const { return std::max(0.0, rewardAt_ - network_.worker().Now()); }

void StandInRewardedAd::Close() {
    network_.worker().RunAfter(0, [phase = phase_, events = Events()] {
        if (Finish(*phase)) events.Closed();
    });
}

bool StandInRewardedAd::Finish(std::atomic<Phase>& phase) {
    Phase showing = Phase::Showing;
    // The swap succeeds only from Showing, so one caller gets true and a show closes once.
    return phase.compare_exchange_strong(showing, Phase::Spent);
}

void StandInRewardedAd::FailToShow(std::string message) {
    network_.worker().RunAfter(0, [events = Events(), message = std::move(message)] {
        events.FailedToShow({message});
    });
}

}  // namespace gf
