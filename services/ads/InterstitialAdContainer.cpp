/*
 * Keeps an interstitial loaded ahead of the next show. Initialize starts the first load, OnLoaded
 * stores the result and listens for its close, and the close starts the next load, so the cycle
 * goes on as long as loads succeed. Show uses what is stored and never loads by itself.
 */
#include "services/ads/InterstitialAdContainer.h"

#include "engine/ads/MobileAds.h"
#include "framework/core/Debug.h"
#include "services/ads/VexilAdsConfig.h"

namespace VexilFramework::Ads {

using Core::Debug;
using Engine::Ads::AdError;
using Engine::Ads::InterstitialAd;

std::string InterstitialAdContainer::UnitId() const {
    const VexilAdsConfig* config = VexilAdsConfig::Instance();
    return config ? config->InterstitialUnitAd().aos : std::string();
}

// With ads removed the container counts as initialised but loads nothing. Without a unit id it
// returns before the mark is set, and Show then answers false.
void InterstitialAdContainer::Initialize(bool isAdsRemoved) {
    _isAdsRemoved = isAdsRemoved;
    if (!isAdsRemoved) {
        if (UnitId().empty())
            return;
        if (_interstitialAd) {
            _interstitialAd->Destroy();
            _interstitialAd.reset();
        }
        LoadInterstitialAd();
    }
    _isInited = true;
}

void InterstitialAdContainer::LoadInterstitialAd() {
    // The load may finish after the container is gone; the weak pointer lets the result be dropped
    // then.
    std::weak_ptr<InterstitialAdContainer> weak = WeakSelf<InterstitialAdContainer>();
    Engine::Ads::MobileAds::Service().LoadInterstitialAd(
        UnitId(), Engine::Ads::AdRequest{},
        [weak](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            if (auto self = weak.lock())
                self->OnLoaded(std::move(ad), error);
        });
}

void InterstitialAdContainer::OnLoaded(std::shared_ptr<InterstitialAd> ad,
                                       const std::optional<AdError>& error) {
    // An error counts as a failure even when an advertisement comes with it. Whatever was stored
    // before stays in place.
    if (!ad || error) {
        Debug::LogError("[ AdsManager ] interstitial ad failed to load an ad with error : " +
                        (error ? error->ToString() : std::string("no ad was returned")));
        return;
    }
    auto response = ad->GetResponseInfo();
    Debug::Log("[ AdsManager ] Interstitial ad loaded with response : " +
               (response ? response->ToString() : std::string("null")));
    _interstitialAd = ad;
    std::weak_ptr<InterstitialAdContainer> weak = WeakSelf<InterstitialAdContainer>();
    ad->OnAdFullScreenContentClosed.Add([weak] {
        if (auto self = weak.lock())
            self->LoadInterstitialAd();
    });
}

void InterstitialAdContainer::Show(std::function<void(bool)> inCallback) {
    if (!_isInited || _isAdsRemoved) {
        Answer(inCallback, false);
        return;
    }
    // A stored advertisement is not enough: one that was already shown stays here until the next
    // load replaces it, so it is also asked whether it can be shown.
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
        Debug::LogError("Interstitial ad is not ready yet.");
        Answer(inCallback, false);
        return;
    }
    Debug::Log("Showing interstitial ad.");
    _interstitialAd->Show();
    Answer(inCallback, true);
}

}  // namespace VexilFramework::Ads
