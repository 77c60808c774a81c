/*
 * Loads rewarded advertisements, shows one at a time and tells the caller whether the reward was
 * earned. During a show the close, failure and reward notices only set flags; WaitForClose polls
 * the first two, and FinishShow then resets the state, starts the next load and answers. The
 * showing mark protects the single stored callback and those flags from a second request. Paid
 * revenue takes a separate way out, through its own event, and has no part in the answer.
 */
#include "services/ads/RewardedAdContainer.h"

#include "engine/ads/MobileAds.h"
#include "engine/attribution/AttributionService.h"
#include "engine/task/Scheduler.h"
#include "framework/core/Debug.h"
#include "services/ads/AdPartners.h"
#include "services/ads/VexilAdsConfig.h"

namespace VexilFramework::Ads {

using Core::Debug;
using Engine::Ads::AdError;
using Engine::Ads::AdValue;

// The token goes to the wait for the close, so cancelling it can end a wait still pending.
RewardedAdContainer::RewardedAdContainer(Engine::CancellationToken lifetime)
    : _lifetime(std::move(lifetime)) {}

std::string RewardedAdContainer::UnitId() const {
    const VexilAdsConfig* config = VexilAdsConfig::Instance();
    return config ? config->RewardedUnitAd().aos : std::string();
}

// A missing unit id returns before the initialised mark is set, which is the case Show reports as
// having no unit id. With ads removed the mark is set but nothing is loaded.
void RewardedAdContainer::Initialize(bool isAdsRemoved) {
    _isAdsRemoved = isAdsRemoved;
    if (!isAdsRemoved) {
        if (UnitId().empty())
            return;
        if (_rewardedAd) {
            _rewardedAd->Destroy();
            _rewardedAd.reset();
        }
        LoadRewardedAd();
    }
    _isInited = true;
}

// Forgets the callback and the watched mark of the last show, so it must not run while a show
// still needs them. Show and OnFailedToOpen turn away before reaching it while a show is pending,
// and FinishShow takes both values out first.
void RewardedAdContainer::LoadRewardedAd() {
    _callback = nullptr;
    _isWatched = false;
    std::weak_ptr<RewardedAdContainer> weak = WeakSelf<RewardedAdContainer>();
    Engine::Ads::MobileAds::Service().LoadRewardedAd(
        UnitId(), Engine::Ads::AdRequest{}, [weak](RewardedAdPtr ad, std::optional<AdError> error) {
            if (auto self = weak.lock())
                self->OnLoaded(std::move(ad), error);
        });
}

void RewardedAdContainer::OnLoaded(RewardedAdPtr ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        // The previous advertisement stays; the next show or close tries again.
        Debug::LogError("Rewarded ad failed to load an ad with error : " +
                        (error ? error->ToString() : std::string("no ad was returned")));
        return;
    }
    auto response = ad->GetResponseInfo();
    Debug::Log("Rewarded ad loaded with response : " +
               (response ? response->ToString() : std::string("null")));
    _rewardedAd = ad;
    RegisterEvents(ad);
}

void RewardedAdContainer::RegisterEvents(const RewardedAdPtr& ad) {
    std::weak_ptr<RewardedAdContainer> weak = WeakSelf<RewardedAdContainer>();
    // The advertisement holds this handler itself, so a strong pointer to it would form a cycle
    // and it would never be freed.
    std::weak_ptr<Engine::Ads::RewardedAd> weakAd = ad;
    ad->OnAdPaid.Add([weak, weakAd](const AdValue& value) {
        auto self = weak.lock();
        auto paidAd = weakAd.lock();
        if (self && paidAd)
            self->OnPaid(paidAd, value);
    });
    // Closing only raises a flag; the waiter begun by StartShow sees it on a later check and
    // finishes the show.
    ad->OnAdFullScreenContentClosed.Add([weak] {
        if (auto self = weak.lock())
            self->_isRVClosed = true;
        Debug::Log("Rewarded ad full screen content closed.");
    });
    ad->OnAdFullScreenContentFailed.Add([weak](const AdError& error) {
        if (auto self = weak.lock())
            self->OnFailedToOpen(error);
    });
    RegisterLogEvents(ad);
}

void RewardedAdContainer::RegisterLogEvents(const RewardedAdPtr& ad) {
    ad->OnAdImpressionRecorded.Add([] { Debug::Log("Rewarded ad recorded an impression."); });
    ad->OnAdClicked.Add([] { Debug::Log("Rewarded ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add(
        [] { Debug::Log("Rewarded ad full screen content opened."); });
}

// Revenue only: a payment says nothing about whether the player earned the
// reward (an impression pays even when it is closed early).
void RewardedAdContainer::OnPaid(const RewardedAdPtr& ad, const AdValue& value) {
    OnGetRewardAdValue.Invoke(ad, value);
    Debug::Log("Rewarded ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode +
               ".");
}

void RewardedAdContainer::OnFailedToOpen(const AdError& error) {
    Debug::LogError("Rewarded ad failed to open full screen content with error : " +
                    error.ToString());
    // A failed open never closes: the waiter of a pending show answers and
    // loads the next advertisement; without one, load it here.
    if (_isShowing) {
        _isRVOpenFailed = true;
        return;
    }
    LoadRewardedAd();
}

// Each refusal answers false at once, and only a request that passes all the checks reaches
// StartShow, which answers later. The showing check comes before the ones that load, because a
// load would wipe the pending callback.
void RewardedAdContainer::Show(std::function<void(bool)> inCallback) {
    if (!_isInited) {
        Debug::LogError("[VEXIL] Rewarded ad has no unit id; no ad can be shown.");
        Answer(inCallback, false);
        return;
    }
    if (_isAdsRemoved) {
        Answer(inCallback, false);
        return;
    }
    if (_isShowing) {
        // A second request must not start a second advertisement nor take
        // the first caller's answer away.
        Debug::LogWarning("[VEXIL] A rewarded ad is already showing.");
        Answer(inCallback, false);
        return;
    }
    if (!_rewardedAd) {
        Debug::LogError("[VEXIL] Rewarded ad is not initialized. Loading a new ad.");
        LoadRewardedAd();
        Answer(inCallback, false);
        return;
    }
    // A shown advertisement stays stored until a later load succeeds, so it can be present and yet
    // not showable.
    if (!_rewardedAd->CanShowAd()) {
        Debug::Log("[VEXIL] Rewarded ad is not ready yet. Loading a new ad.");
        Answer(inCallback, false);
        // The load clears only the stored callback; this request's one was never stored, so its
        // answer does not depend on the order.
        LoadRewardedAd();
        return;
    }
    StartShow(std::move(inCallback));
}

void RewardedAdContainer::StartShow(std::function<void(bool)> inCallback) {
    // Held separately because the next load may replace the member, while FinishShow still needs
    // the reward and unit id of the one that was shown.
    RewardedAdPtr shown = _rewardedAd;
    _callback = std::move(inCallback);
    // Set ahead of the show, so that a failure to open is left to the waiter; otherwise
    // OnFailedToOpen would load at once and drop the callback.
    _isShowing = true;
    SendAdClick(shown);
    // Comes before the show because the waiter begins by clearing the close and failure flags;
    // clearing them afterwards could lose a failure already reported.
    _coWait = WaitForClose(WeakSelf<RewardedAdContainer>(), shown, _lifetime);
    _coWait.Forget();
    // The service's earned-reward notice is what makes it count as watched.
    std::weak_ptr<RewardedAdContainer> weak = WeakSelf<RewardedAdContainer>();
    shown->Show([weak](const Engine::Ads::Reward&) {
        if (auto self = weak.lock())
            self->_isWatched = true;
    });
    Debug::Log("[VEXIL] Show Rewarded Video.");
}

// Sent when a show starts, not from the advertisement's own click event, which is only logged.
void RewardedAdContainer::SendAdClick(const RewardedAdPtr& shown) {
    auto& attribution = Engine::Attribution::AttributionService::Current();
    auto event = attribution.CreateEvent(Engine::Attribution::StandardCategory::AdClick);
    event.SetAction(shown->AdUnitId());
    // Without response info the event still goes out, with the unit id as its action but no label
    // or partner entry.
    if (auto response = shown->GetResponseInfo()) {
        event.SetLabel(response->mediationAdapterClassName);
        event.AddSemanticAttribute(AdPartners::ATTRIBUTE,
                                   AdPartners::Describe(shown->AdUnitId(), *response));
    }
    attribution.TrackEvent(event);
}

// Takes its arguments by value because the coroutine runs on after the call returns. The weak
// pointer keeps a waiting show from holding the container alive: once it is gone the condition
// turns true and the task ends without an answer.
Engine::Task<void> RewardedAdContainer::WaitForClose(std::weak_ptr<RewardedAdContainer> weak,
                                                     RewardedAdPtr shown,
                                                     Engine::CancellationToken token) {
    if (auto self = weak.lock()) {
        self->_isRVClosed = false;
        self->_isRVOpenFailed = false;
    }
    // Built outside the co_await: GCC 12 destroys captured temporaries of a
    // co_await expression twice.
    auto closedOrFailed = Engine::WaitUntil(
        [weak] {
            auto self = weak.lock();
            return !self || self->_isRVClosed || self->_isRVOpenFailed;
        },
        token);
    co_await closedOrFailed;
    if (auto self = weak.lock())
        self->FinishShow(shown);
}

void RewardedAdContainer::FinishShow(const RewardedAdPtr& shown) {
    // Closed after the reward notice, the caller hears true. Closed early, it hears false but the
    // impression is still raised. When opening failed, it hears false and no impression follows.
    const bool opened = !_isRVOpenFailed;
    const bool watched = opened && _isWatched;
    // Taken out before the load below, which sets the member to null.
    std::function<void(bool)> callback = std::move(_callback);
    // Cleared before the answer, so a callback that asks for another show is not refused as a
    // second request.
    _isShowing = false;
    // The next load goes first: it clears the pending state, which by then
    // may belong to a show that the answer itself started.
    LoadRewardedAd();
    Answer(callback, watched);
    if (opened && !ImpressionAction.Empty())
        ImpressionAction.Invoke(shown->GetRewardItem().type, shown->AdUnitId());
}

}  // namespace VexilFramework::Ads
