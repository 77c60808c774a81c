#include "engine/ads/LocalInterstitialAd.h"

#include "engine/ads/LocalAdsService.h"
#include "engine/ads/LocalFullScreenShow.h"

namespace Engine::Ads {

LocalInterstitialAd::LocalInterstitialAd(std::weak_ptr<LocalAdsService> service,
                                         std::string adUnitId, ResponseInfo response, bool ready)
    : _service(std::move(service)),
      _adUnitId(std::move(adUnitId)),
      _response(std::move(response)),
      _ready(ready) {}

void LocalInterstitialAd::Destroy() {
    _destroyed = true;
    OnAdPaid.Clear();
    OnAdImpressionRecorded.Clear();
    OnAdClicked.Clear();
    OnAdFullScreenContentOpened.Clear();
    OnAdFullScreenContentClosed.Clear();
    OnAdFullScreenContentFailed.Clear();
}

void LocalInterstitialAd::Show() {
    auto service = _service.lock();
    if (!service || _destroyed)
        return;
    ++service->MutableStats().interstitialShowCalls;
    if (!CanShowAd()) {
        const bool used = _shown;
        PlayLocalShow(
            *service, shared_from_this(),
            MakeRefusedShowScript(
                *service,
                used ? LocalAdsService::ERROR_AD_ALREADY_USED : LocalAdsService::ERROR_AD_NOT_READY,
                used ? "The ad has already been shown." : "The ad is not ready to be shown."),
            nullptr);
        return;
    }
    _shown = true;
    LocalShowScript script = MakeShowScript(*service, service->Settings().interstitial);
    if (script.outcome != LocalShowOutcome::FailsToOpen)
        ++service->MutableStats().interstitialOpened;
    PlayLocalShow(*service, shared_from_this(), script, nullptr);
}

}  // namespace Engine::Ads
