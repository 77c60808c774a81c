/*
 * Answers ad requests from local settings. A load settles its outcome when it is called, then
 * passes the callback to After, which waits in real time under the service's cancellation token.
 * Ads and banners receive a weak pointer to the service, so they do not keep it alive, and the
 * service itself must be owned by a shared_ptr for that pointer to work.
 */
#include "engine/ads/LocalAdsService.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/LocalBannerView.h"
#include "engine/ads/LocalInterstitialAd.h"
#include "engine/ads/LocalRewardedAd.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"

namespace Engine::Ads {
namespace {

// Returns the holder itself by reference, so that Instance() can fill it and the registered reset
// can empty it.
std::shared_ptr<LocalAdsService>& Shared() {
    static std::shared_ptr<LocalAdsService> service;
    return service;
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle by the time the wait ends.
Task<void> RunAfter(double seconds, CancellationToken token, std::function<void()> action) {
    // Built outside the co_await: GCC 12 destroys temporaries of a co_await
    // expression that own resources twice.
    auto wait = Delay(seconds, DelayType::Realtime, std::move(token));
    co_await wait;
    action();
}

}  // namespace

// After a reset the holder is empty, so the next call reads the settings afresh and registers the
// reset again. The reference returned is to the holder; a caller who needs the service to outlast
// a reset must copy the shared_ptr.
const std::shared_ptr<LocalAdsService>& LocalAdsService::Instance() {
    auto& service = Shared();
    if (!service) {
        StaticReset::Register("Engine::Ads::LocalAdsService", [] { Shared().reset(); });
        service = std::make_shared<LocalAdsService>(LocalAdsSettings::Load());
    }
    return service;
}

LocalAdsService::LocalAdsService(LocalAdsSettings settings) : _settings(std::move(settings)) {}

// Ends the waits still pending. The action queued by Initialize captures this, so it must not run
// after destruction.
LocalAdsService::~LocalAdsService() {
    _lifetime.Cancel();
}

void LocalAdsService::After(double seconds, std::function<void()> action) {
    RunAfter(seconds, _lifetime.Token(), std::move(action)).Forget();
}

// The call is counted even when the settings say initialisation never completes; in that case the
// callback is not called and the consent stays as it was.
void LocalAdsService::Initialize(InitializationCallback onComplete) {
    ++_stats.initializeCalls;
    if (!_settings.initializationCompletes)
        return;
    const ConsentStatus gathered = _settings.consent;
    After(_settings.initializationSeconds, [this, gathered, onComplete = std::move(onComplete)] {
        // Stored before the callback runs, because CurrentStatus() reads _consent and the callback
        // may ask for it as well. Until this moment GetConsentStatus() still gives the earlier
        // value.
        _consent = gathered;
        if (onComplete)
            onComplete(CurrentStatus());
    });
}

InitializationStatus LocalAdsService::CurrentStatus() const {
    InitializationStatus status;
    status.consent = _consent;
    status.adapters.push_back({_settings.loadedAdapter.adapterClassName, true, "Ready"});
    return status;
}

// Rewarded and interstitial loads draw on one counter: the first successful load gets
// "local-response-1", the next "local-response-2", whichever kind it is. Failed loads use no
// number.
ResponseInfo LocalAdsService::NextResponseInfo() {
    ResponseInfo info;
    info.responseId = "local-response-" + std::to_string(_nextResponseId++);
    info.mediationAdapterClassName = _settings.mediationAdapterClassName;
    info.loadedAdapterResponseInfo = _settings.loadedAdapter;
    return info;
}

AdError LocalAdsService::MakeError(int code, const std::string& message) const {
    return AdError{code, message, ERROR_DOMAIN};
}

// Exactly one of ad and error is set, and an empty unit id is reported ahead of a no-fill.
// Changing the settings during the wait does not alter the answer, and failures take loadSeconds
// to arrive just as successes do.
void LocalAdsService::LoadRewardedAd(const std::string& adUnitId, const AdRequest&,
                                     RewardedAdLoadCallback callback) {
    ++_stats.rewardedLoads;
    const LocalFullScreenSettings s = _settings.rewarded;
    std::shared_ptr<RewardedAd> ad;
    std::optional<AdError> error;
    if (adUnitId.empty()) {
        error = MakeError(ERROR_INVALID_REQUEST, "Invalid request: the ad unit id is empty.");
    } else if (!s.loads) {
        error = MakeError(ERROR_NO_FILL, s.loadError);
    } else {
        ad = std::make_shared<LocalRewardedAd>(weak_from_this(), adUnitId, NextResponseInfo(),
                                               _settings.reward, s.ready);
    }
    After(s.loadSeconds, [ad, error, callback = std::move(callback)] {
        if (callback)
            callback(ad, error);
    });
}

// Follows the same steps as LoadRewardedAd, with its own settings and counter and with no reward
// passed to the advertisement.
void LocalAdsService::LoadInterstitialAd(const std::string& adUnitId, const AdRequest&,
                                         InterstitialAdLoadCallback callback) {
    ++_stats.interstitialLoads;
    const LocalFullScreenSettings s = _settings.interstitial;
    std::shared_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
    if (adUnitId.empty()) {
        error = MakeError(ERROR_INVALID_REQUEST, "Invalid request: the ad unit id is empty.");
    } else if (!s.loads) {
        error = MakeError(ERROR_NO_FILL, s.loadError);
    } else {
        ad = std::make_shared<LocalInterstitialAd>(weak_from_this(), adUnitId, NextResponseInfo(),
                                                   s.ready);
    }
    After(s.loadSeconds, [ad, error, callback = std::move(callback)] {
        if (callback)
            callback(ad, error);
    });
}

std::shared_ptr<BannerView> LocalAdsService::CreateBannerView(const std::string& adUnitId,
                                                              AdSize size, AdPosition position) {
    // Only the FULL_WIDTH marker is replaced by an adaptive size; the default 320 by 50 goes
    // through unchanged. Nothing is requested until LoadAd is called on the view.
    if (size.width == AdSize::FULL_WIDTH)
        size = GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(size.width);
    return std::make_shared<LocalBannerView>(weak_from_this(), adUnitId, size, position);
}

AdSize LocalAdsService::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
    int width) const {
    // Anchored adaptive banners are about 15% of the width tall, within the
    // bounds a phone banner keeps.
    const int resolved = width == AdSize::FULL_WIDTH ? Screen::Width() : width;
    // A width of 400 gives a height of 60; 320 gives 48, raised to 50; 800 gives 120, cut to 90.
    const int height = std::clamp(static_cast<int>(std::lround(resolved * 0.15)), 50, 90);
    return AdSize{resolved, height, true};
}

}  // namespace Engine::Ads
