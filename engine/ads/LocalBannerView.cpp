/*
 * Plays a banner's life against the local service: LoadAd decides the outcome at once, the
 * service's After delivers it later to Finish, and Finish raises either the failure event or
 * loaded, impression and paid in that order. Destroy is final: it stops new loads and silences
 * pending ones.
 */
#include "engine/ads/LocalBannerView.h"

#include "engine/ads/LocalAdsService.h"

namespace Engine::Ads {

LocalBannerView::LocalBannerView(std::weak_ptr<LocalAdsService> service, std::string adUnitId,
                                 AdSize size, AdPosition position)
    : _service(std::move(service)),
      _adUnitId(std::move(adUnitId)),
      _size(size),
      _position(position) {}

void LocalBannerView::LoadAd(const AdRequest&) {
    auto service = _service.lock();
    if (!service || _destroyed)
        return;
    ++service->MutableStats().bannerLoads;
    // Copied, so that later changes to the settings do not alter this request's result. The
    // payment is different: Finish reads it when the load ends.
    const LocalBannerSettings s = service->Settings().banner;
    bool loads = s.loads && !_adUnitId.empty();
    AdError error = _adUnitId.empty()
                        ? service->MakeError(LocalAdsService::ERROR_INVALID_REQUEST,
                                             "Invalid request: the ad unit id is empty.")
                        : service->MakeError(LocalAdsService::ERROR_NO_FILL, s.loadError);
    // A weak pointer keeps a pending load from holding a banner its owner has dropped; the answer
    // is then discarded.
    std::weak_ptr<LocalBannerView> weak = weak_from_this();
    service->After(s.loadSeconds, [weak, loads, error] {
        if (auto self = weak.lock())
            self->Finish(loads, error);
    });
}

void LocalBannerView::Finish(bool loaded, const AdError& error) {
    if (_destroyed)
        return;
    if (!loaded) {
        OnBannerAdLoadFailed.Invoke(error);
        return;
    }
    _showing = true;
    OnBannerAdLoaded.Invoke();
    OnAdImpressionRecorded.Invoke();
    if (auto service = _service.lock())
        OnAdPaid.Invoke(service->Settings().paid);
}

void LocalBannerView::Destroy() {
    _destroyed = true;
    _showing = false;
    OnBannerAdLoaded.Clear();
    OnBannerAdLoadFailed.Clear();
    OnAdPaid.Clear();
    OnAdImpressionRecorded.Clear();
    OnAdClicked.Clear();
}

}  // namespace Engine::Ads
