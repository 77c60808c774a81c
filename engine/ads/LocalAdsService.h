#pragma once
// The local stand-in for the mobile ads service. It behaves as the real one
// does, answering from the main loop on a later frame, and what it does
// (initialisation that completes late or never, loads that fail, ads that
// are not ready, shows that pay, close early or fail to open) follows its
// settings at the moment each request is made.
#include <functional>
#include <memory>

#include "engine/ads/LocalAdsSettings.h"
#include "engine/ads/MobileAdsService.h"
#include "engine/task/Cancellation.h"

namespace Engine::Ads {

class LocalAdsService : public MobileAdsService,
                        public std::enable_shared_from_this<LocalAdsService> {
public:
    // What the stand-in was asked to do, for tests to check.
    struct Counters {
        int initializeCalls = 0;
        int rewardedLoads = 0;
        int rewardedShowCalls = 0;
        int rewardedOpened = 0;
        int interstitialLoads = 0;
        int interstitialShowCalls = 0;
        int interstitialOpened = 0;
        int bannerLoads = 0;
    };

    static constexpr const char* ERROR_DOMAIN = "local-ads";
    static constexpr int ERROR_INVALID_REQUEST = 1;
    static constexpr int ERROR_NO_FILL = 3;
    static constexpr int ERROR_AD_NOT_READY = 4;
    static constexpr int ERROR_AD_ALREADY_USED = 5;

    // The shared stand-in, made on first use from the settings file.
    static const std::shared_ptr<LocalAdsService>& Instance();

    explicit LocalAdsService(LocalAdsSettings settings);
    ~LocalAdsService() override;

    LocalAdsSettings& Settings() { return _settings; }
    const Counters& Stats() const { return _stats; }
    Counters& MutableStats() { return _stats; }

    void Initialize(InitializationCallback onComplete) override;
    ConsentStatus GetConsentStatus() const override { return _consent; }
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                        RewardedAdLoadCallback callback) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            InterstitialAdLoadCallback callback) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const override;

    // Runs the action from the main loop once `seconds` of real time have
    // passed, at the earliest on the next frame; never once the service has
    // gone.
    void After(double seconds, std::function<void()> action);

    ResponseInfo NextResponseInfo();
    AdError MakeError(int code, const std::string& message) const;

private:
    InitializationStatus CurrentStatus() const;

    LocalAdsSettings _settings;
    Counters _stats;
    ConsentStatus _consent = ConsentStatus::Unknown;
    int _nextResponseId = 1;
    CancellationTokenSource _lifetime;
};

}  // namespace Engine::Ads
