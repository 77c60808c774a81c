/*
 * Holds the state that decides whether a local interstitial may be shown: ready, not yet shown and
 * not destroyed.
 */
#pragma once
// An interstitial advertisement served by the local stand-in.
#include <memory>
#include <string>

#include "engine/ads/InterstitialAd.h"

namespace Engine::Ads {

class LocalAdsService;

// Must be owned by a std::shared_ptr, because Show calls shared_from_this() to keep the
// advertisement alive while its events are pending.
class LocalInterstitialAd : public InterstitialAd,
                            public std::enable_shared_from_this<LocalInterstitialAd> {
public:
    LocalInterstitialAd(std::weak_ptr<LocalAdsService> service, std::string adUnitId,
                        ResponseInfo response, bool ready);

    const std::string& AdUnitId() const override { return _adUnitId; }
    bool CanShowAd() const override { return _ready && !_shown && !_destroyed; }
    std::optional<ResponseInfo> GetResponseInfo() const override { return _response; }
    void Destroy() override;
    void Show() override;

private:
    std::weak_ptr<LocalAdsService> _service;
    std::string _adUnitId;
    ResponseInfo _response;
    // Fixed at construction; an advertisement made unready stays so.
    bool _ready;
    bool _shown = false;
    bool _destroyed = false;
};

}  // namespace Engine::Ads
