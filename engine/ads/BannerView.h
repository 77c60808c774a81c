#pragma once
// A banner strip at a fixed place on the screen. It shows itself as soon as
// a request loaded into it succeeds.
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/core/Event.h"

namespace Engine::Ads {

class BannerView {
public:
    BannerView() = default;
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    virtual ~BannerView() = default;

    Event<void()> OnBannerAdLoaded;
    Event<void(const AdError&)> OnBannerAdLoadFailed;
    Event<void(const AdValue&)> OnAdPaid;
    Event<void()> OnAdImpressionRecorded;
    Event<void()> OnAdClicked;

    virtual const std::string& AdUnitId() const = 0;
    virtual AdSize GetAdSize() const = 0;
    virtual AdPosition GetPosition() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    // True while a loaded banner is on the screen.
    virtual bool IsShowing() const = 0;
    // Takes the banner off the screen; it raises nothing afterwards.
    virtual void Destroy() = 0;
};

}  // namespace Engine::Ads
