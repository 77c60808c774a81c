/*
 * Creates one banner view and loads an advertisement into it on each show request. Callbacks queue
 * up until the view reports a loaded or failed advertisement, and that one report answers the
 * whole queue. Initialize has to create the view first; until then Show answers false at once.
 */
#include "services/ads/BannerAdContainer.h"

#include "engine/ads/MobileAds.h"
#include "framework/core/Debug.h"
#include "services/ads/VexilAdsConfig.h"

namespace VexilFramework::Ads {

using Core::Debug;
using Engine::Ads::AdError;
using Engine::Ads::AdSize;

std::string BannerAdContainer::UnitId() const {
    const VexilAdsConfig* config = VexilAdsConfig::Instance();
    return config ? config->BannerUnitAd().aos : std::string();
}

void BannerAdContainer::Initialize(bool isAdsRemoved) {
    _isAdsRemoved = isAdsRemoved;
    if (!isAdsRemoved) {
        if (UnitId().empty())
            return;
        if (_bannerAd) {
            _bannerAd->Destroy();
            _bannerAd.reset();
            // Callers still queued were waiting on the view just destroyed, so they get their
            // answer here.
            AnswerAll(false);
        }
        CreateBannerView();
    }
    _isInited = true;
}

void BannerAdContainer::CreateBannerView() {
    auto& service = Engine::Ads::MobileAds::Service();
    AdSize size =
        service.GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FULL_WIDTH);
    _bannerAd = service.CreateBannerView(UnitId(), size, Engine::Ads::AdPosition::Bottom);
    // The container owns the view and the view holds these handlers, so a strong pointer in them
    // would keep both alive for good.
    std::weak_ptr<BannerAdContainer> weak = WeakSelf<BannerAdContainer>();
    _bannerAd->OnBannerAdLoaded.Add([weak] {
        if (auto self = weak.lock())
            self->AnswerAll(true);
    });
    _bannerAd->OnBannerAdLoadFailed.Add([weak](const AdError& error) {
        Debug::LogError("[ AdsManager ] banner ad failed to load an ad with error : " +
                        error.ToString());
        if (auto self = weak.lock())
            self->AnswerAll(false);
    });
}

void BannerAdContainer::Show(std::function<void(bool)> inCallback) {
    if (_isAdsRemoved || !_bannerAd) {
        Answer(inCallback, false);
        return;
    }
    if (inCallback)
        _pending.push_back(std::move(inCallback));
    _bannerAd->LoadAd(Engine::Ads::AdRequest{});
}

void BannerAdContainer::AnswerAll(bool loaded) {
    // The queue is moved out first because a callback may call Show again; its new entry then
    // lands in the emptied member and not in the vector being walked.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& callback : pending)
        Answer(callback, loaded);
}

}  // namespace VexilFramework::Ads
