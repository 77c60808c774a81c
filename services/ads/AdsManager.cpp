/*
 * Starts the mobile ads service once, waits for it under a deadline, and forwards show requests to
 * one container per format. The service's ready callback only sets a shared flag; the waiting
 * tasks poll it and set up the containers themselves. The initialised mark is set last, and the
 * show methods and SetAdsRemoved check it before they touch a container. When the service reports
 * late, a second wait that nobody awaits finishes the same set-up.
 */
#include "services/ads/AdsManager.h"

#include "engine/ads/MobileAds.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/task/Scheduler.h"
#include "framework/core/Debug.h"
#include "services/ads/VexilAdsConfig.h"

namespace VexilFramework::Ads {

using Core::Debug;

Engine::Task<void> AdsManager::Initialize(bool isAdsRemoved) {
    if (_isInitialized)
        return Engine::Task<void>::CompletedTask();
    // The task is kept so that calls made during the wait share one run, with the first call's
    // isAdsRemoved. After a time-out the finished task is still returned, so the service is not
    // started twice.
    if (!_initialization.IsValid())
        _initialization = RunInitialize(isAdsRemoved);
    return _initialization;
}

Engine::Task<void> AdsManager::RunInitialize(bool isAdsRemoved) {
    if (VexilAdsConfig::Instance() == nullptr)
        Debug::LogError(
            "[VEXIL] The ads settings asset VexilAdsConfig is missing; no advertisement can be "
            "shown.");
    // Created ahead of the wait, so the containers exist whichever path later initialises them.
    CreateContainers();
    // The flag crosses from the service's callback to the per-frame check.
    auto ready = std::make_shared<std::atomic<bool>>(false);
    Engine::Ads::MobileAds::Service().Initialize(
        [ready](const Engine::Ads::InitializationStatus&) { ready->store(true); });
    // A start at 12.0 seconds gives a deadline of 17.0.
    const double deadline = Engine::Time::RealtimeSinceStartup() + INITIALIZE_TIMEOUT_SECONDS;
    // The wait is built outside the co_await: temporaries with captures
    // inside a co_await expression are destroyed twice by GCC 12.
    auto readyOrTimedOut = Engine::WaitUntil(
        [ready, deadline] {
            return ready->load() || Engine::Time::RealtimeSinceStartup() >= deadline;
        },
        DestroyCancellationToken());
    co_await readyOrTimedOut;
    // The wait ends for either reason, so the flag decides: a service that turns ready right at
    // the deadline still counts as in time.
    if (ready->load()) {
        InitializeContainers(isAdsRemoved);
        co_return;
    }
    Debug::LogWarning(
        "[VEXIL] The ads service did not report ready in time; the game goes on without "
        "advertisements.");
    // Left running on its own, so that Initialize completes now and its caller is not held up by a
    // slow service.
    CompleteWhenReady(ready, isAdsRemoved).Forget();
}

Engine::Task<void> AdsManager::CompleteWhenReady(ReadyFlag ready, bool isAdsRemoved) {
    auto readyLate =
        Engine::WaitUntil([ready] { return ready->load(); }, DestroyCancellationToken());
    co_await readyLate;
    Debug::Log("[VEXIL] The ads service reported ready late; advertisements are on.");
    InitializeContainers(isAdsRemoved);
}

void AdsManager::CreateContainers() {
    _rewardedAd = std::make_shared<RewardedAdContainer>(DestroyCancellationToken());
    _interstitialAd = std::make_shared<InterstitialAdContainer>();
    _bannerAd = std::make_shared<BannerAdContainer>();
    // The handlers held at this moment, as a copy: later ones stay here.
    _rewardedAd->ImpressionAction.Add(ImpressionAction);
}

void AdsManager::InitializeContainers(bool isAdsRemoved) {
    _rewardedAd->Initialize(isAdsRemoved);
    _interstitialAd->Initialize(isAdsRemoved);
    _bannerAd->Initialize(isAdsRemoved);
    // The containers are shared and may be held longer than the manager, so the handler looks the
    // manager up at each payment and drops the value when it is gone.
    Engine::Ref<AdsManager> self(this);
    _rewardedAd->OnGetRewardAdValue.Add([self](const std::shared_ptr<Engine::Ads::RewardedAd>& ad,
                                               const Engine::Ads::AdValue& value) {
        if (AdsManager* manager = self.Get())
            manager->OnGetRewardAdValue.Invoke(ad, value);
    });
    _isInitialized = true;
}

bool AdsManager::RequireInitialized() const {
    if (_isInitialized)
        return true;
    Debug::LogError("[VEXIL] SetAdsRemoved -> _isInitialized is false.");
    return false;
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> inCallback) {
    if (!RequireInitialized()) {
        if (inCallback)
            inCallback(false);
        return;
    }
    _rewardedAd->Show(std::move(inCallback));
}

void AdsManager::ShowInterstitialAd() {
    if (RequireInitialized())
        _interstitialAd->Show(nullptr);
}

void AdsManager::ShowBannerAd() {
    if (RequireInitialized())
        _bannerAd->Show(nullptr);
}

// Changes only the flag that each container checks in its Show; no advertisement is loaded or
// destroyed here.
void AdsManager::SetAdsRemoved(bool isAdsRemoved) {
    if (!RequireInitialized())
        return;
    _rewardedAd->SetAdsRemoved(isAdsRemoved);
    _interstitialAd->SetAdsRemoved(isAdsRemoved);
    _bannerAd->SetAdsRemoved(isAdsRemoved);
}

}  // namespace VexilFramework::Ads
