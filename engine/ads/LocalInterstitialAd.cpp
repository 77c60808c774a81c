/*
 * Implements an interstitial that can be shown once: Show counts the call, then has either a
 * refusal or a scripted show played.
 */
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
    ClearEvents();
}

void LocalInterstitialAd::Show() {
    auto service = _service.lock();
    if (!service || _destroyed)
        return;
    ++service->MutableStats().interstitialShowCalls;
    if (!CanShowAd()) {
        // Destroyed advertisements have already returned, so _shown is enough to tell "already
        // used" from "not ready".
        PlayRefusedShow(*service, shared_from_this(), _shown);
        return;
    }
    // Set before the outcome is known, so even a show that fails to open uses the advertisement
    // up.
    _shown = true;
    LocalShowScript script = MakeShowScript(*service, service->Settings().interstitial);
    if (script.outcome != LocalShowOutcome::FailsToOpen)
        ++service->MutableStats().interstitialOpened;
    PlayLocalShow(*service, shared_from_this(), script, nullptr);
}

}  // namespace Engine::Ads
