/*
 * Declares the local rewarded advertisement, whose reward, response and readiness are given at
 * construction and whose two flags only ever go from false to true.
 */
#pragma once
// A rewarded advertisement served by the local stand-in.
#include <memory>
#include <string>

#include "engine/ads/RewardedAd.h"

namespace Engine::Ads {

class LocalAdsService;

// Needs a std::shared_ptr owner, since Show takes both shared_from_this() and weak_from_this().
class LocalRewardedAd : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    LocalRewardedAd(std::weak_ptr<LocalAdsService> service, std::string adUnitId,
                    ResponseInfo response, Reward reward, bool ready);

    const std::string& AdUnitId() const override { return _adUnitId; }
    bool CanShowAd() const override { return _ready && !_shown && !_destroyed; }
    std::optional<ResponseInfo> GetResponseInfo() const override { return _response; }
    void Destroy() override;
    Reward GetRewardItem() const override { return _reward; }
    void Show(std::function<void(const Reward&)> onUserEarnedReward) override;

private:
    // Weak, so an advertisement still held by the game does not keep the service alive; Show does
    // nothing once the service is gone.
    std::weak_ptr<LocalAdsService> _service;
    std::string _adUnitId;
    ResponseInfo _response;
    Reward _reward;
    bool _ready;
    bool _shown = false;
    bool _destroyed = false;
};

}  // namespace Engine::Ads
