#pragma once
// A loaded rewarded advertisement: shown once, full screen; the service
// tells the earned reward and the paid revenue through callbacks.
#include <functional>

#include "engine/ads/FullScreenAd.h"

namespace Engine::Ads {

class RewardedAd : public FullScreenAd {
public:
    virtual Reward GetRewardItem() const = 0;
    // Showing an advertisement that cannot be shown ends in
    // OnAdFullScreenContentFailed, never in a close.
    virtual void Show(std::function<void(const Reward&)> onUserEarnedReward) = 0;
};

}  // namespace Engine::Ads
