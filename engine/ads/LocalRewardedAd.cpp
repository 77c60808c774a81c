/*
 * Implements a rewarded advertisement that can be shown once. Show counts the call, refuses or
 * builds a script, and passes PlayLocalShow a callback that hands out the reward when the show is
 * watched to the end.
 */
#include "engine/ads/LocalRewardedAd.h"

#include "engine/ads/LocalAdsService.h"
#include "engine/ads/LocalFullScreenShow.h"

namespace Engine::Ads {

LocalRewardedAd::LocalRewardedAd(std::weak_ptr<LocalAdsService> service, std::string adUnitId,
                                 ResponseInfo response, Reward reward, bool ready)
    : _service(std::move(service)),
      _adUnitId(std::move(adUnitId)),
      _response(std::move(response)),
      _reward(std::move(reward)),
      _ready(ready) {}

void LocalRewardedAd::Destroy() {
    _destroyed = true;
    ClearEvents();
}

void LocalRewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    auto service = _service.lock();
    if (!service || _destroyed)
        return;
    ++service->MutableStats().rewardedShowCalls;
    if (!CanShowAd()) {
        PlayRefusedShow(*service, shared_from_this(), _shown);
        return;
    }
    // Marked before playing, so a second Show during the first is refused as already used.
    _shown = true;
    LocalShowScript script = MakeShowScript(*service, service->Settings().rewarded);
    if (script.outcome != LocalShowOutcome::FailsToOpen)
        ++service->MutableStats().rewardedOpened;
    std::weak_ptr<LocalRewardedAd> weak = weak_from_this();
    PlayLocalShow(*service, shared_from_this(), script,
                  [weak, onUserEarnedReward = std::move(onUserEarnedReward)] {
                      auto self = weak.lock();
                      // The pending show itself keeps the advertisement alive, so the _destroyed
                      // test is what withholds the reward after a Destroy in mid-show. An empty
                      // callback is allowed.
                      if (self && !self->_destroyed && onUserEarnedReward)
                          onUserEarnedReward(self->_reward);
                  });
}

}  // namespace Engine::Ads
