#pragma once
// The mobile ads service as the game sees it. On a phone a bridge to the
// platform's service implements it; elsewhere the local stand-in does.
//
// Every answer comes through a callback or an event, never inside the call
// that asked for it. A phone's service may call back on a thread of its own,
// so game code records what it heard and acts on it from the main loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"

namespace Engine::Ads {

// Exactly one of the advertisement and the error is set.
using RewardedAdLoadCallback =
    std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;
using InterstitialAdLoadCallback =
    std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;
using InitializationCallback = std::function<void(const InitializationStatus& status)>;

class MobileAdsService {
public:
    virtual ~MobileAdsService() = default;

    // Gathers consent where the user's region needs it, then starts the
    // service; the callback fires once both are done.
    virtual void Initialize(InitializationCallback onComplete) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                RewardedAdLoadCallback callback) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    InterstitialAdLoadCallback callback) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;

    // The anchored adaptive banner size for the current orientation; a width
    // of AdSize::FULL_WIDTH means the width of the screen.
    virtual AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const = 0;
};

}  // namespace Engine::Ads
