#pragma once
// The game's one entry to the mobile ads service: initialises it once at
// start-up and shows rewarded advertisements on request. The interstitial
// and banner formats are ready but nothing in the game shows them.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/task/Task.h"
#include "framework/core/SingletonBehaviour.h"
#include "services/ads/BannerAdContainer.h"
#include "services/ads/GetRewardAdValue.h"
#include "services/ads/InterstitialAdContainer.h"
#include "services/ads/RewardedAdContainer.h"

namespace VexilFramework::Ads {

class AdsManager : public VexilFramework::Util::SingletonBehaviour<AdsManager> {
public:
    // Start-up waits no longer than this for the service; past it the game
    // goes on without advertisements until the service does report ready.
    static constexpr double INITIALIZE_TIMEOUT_SECONDS = 5.0;

    // Completes when the service is ready or the time-out has passed; a
    // later call completes with the first.
    Engine::Task<void> Initialize(bool isAdsRemoved);
    // Answers false at once before the service is ready.
    void ShowRewardedAd(std::function<void(bool)> inCallback);
    void ShowInterstitialAd();
    void ShowBannerAd();
    void SetAdsRemoved(bool isAdsRemoved);

    bool IsInitialized() const { return _isInitialized; }
    // Null before the first Initialize.
    const std::shared_ptr<RewardedAdContainer>& RewardedContainer() const { return _rewardedAd; }
    const std::shared_ptr<InterstitialAdContainer>& InterstitialContainer() const {
        return _interstitialAd;
    }
    const std::shared_ptr<BannerAdContainer>& BannerContainer() const { return _bannerAd; }

    Engine::Event<GetRewardAdValue> OnGetRewardAdValue;
    Engine::Event<ImpressionHandler> ImpressionAction;

private:
    using ReadyFlag = std::shared_ptr<std::atomic<bool>>;

    Engine::Task<void> RunInitialize(bool isAdsRemoved);
    Engine::Task<void> CompleteWhenReady(ReadyFlag ready, bool isAdsRemoved);
    void CreateContainers();
    void InitializeContainers(bool isAdsRemoved);
    bool RequireInitialized() const;

    std::shared_ptr<RewardedAdContainer> _rewardedAd;
    std::shared_ptr<InterstitialAdContainer> _interstitialAd;
    std::shared_ptr<BannerAdContainer> _bannerAd;
    bool _isInitialized = false;
    Engine::Task<void> _initialization;
};

}  // namespace VexilFramework::Ads
