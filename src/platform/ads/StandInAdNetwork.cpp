#include "platform/ads/StandInAdNetwork.h"

#include "platform/ads/StandInRewardedAd.h"
#include "platform/app/EngineParts.h"

namespace gf {

StandInAdNetwork::StandInAdNetwork() = default;

StandInAdNetwork::StandInAdNetwork(Settings settings) : settings_(settings) {}

void StandInAdNetwork::Initialize(const std::string& appId) {
    // As a phone's network does, the stand-in serves nothing to an app it does not know.
    if (!appId.empty()) initialized_ = true;
}

std::shared_ptr<RewardedAd> StandInAdNetwork::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<StandInRewardedAd>(*this, adUnitId, EngineParts::Current().frameQueue);
}

}  // namespace gf
