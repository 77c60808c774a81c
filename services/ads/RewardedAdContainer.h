#pragma once
// The rewarded format: keeps one loaded advertisement, shows it on request
// and answers the caller once it has closed, on the main loop. It counts as
// watched exactly when the service said the player earned the reward before
// the close; its paid revenue goes on to the attribution forwarder.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/ads/RewardedAd.h"
#include "engine/core/Event.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "services/ads/AdContainer.h"
#include "services/ads/GetRewardAdValue.h"

namespace VexilFramework::Ads {

class RewardedAdContainer : public AdContainer {
public:
    // Work left waiting when `lifetime` is cancelled ends without an answer.
    explicit RewardedAdContainer(Engine::CancellationToken lifetime = {});

    void Initialize(bool isAdsRemoved) override;
    // Every path answers: false at once when nothing can be shown, otherwise
    // after the advertisement has closed or failed to open.
    void Show(std::function<void(bool)> inCallback) override;

    // The rewarded unit id in use; empty without the ads settings asset.
    std::string UnitId() const;
    void LoadRewardedAd();
    // True from a show's start until its caller has been answered.
    bool IsShowing() const { return _isShowing; }

    Engine::Event<GetRewardAdValue> OnGetRewardAdValue;
    Engine::Event<ImpressionHandler> ImpressionAction;

private:
    using RewardedAdPtr = std::shared_ptr<Engine::Ads::RewardedAd>;

    void OnLoaded(RewardedAdPtr ad, const std::optional<Engine::Ads::AdError>& error);
    void RegisterEvents(const RewardedAdPtr& ad);
    void RegisterLogEvents(const RewardedAdPtr& ad);
    void OnPaid(const RewardedAdPtr& ad, const Engine::Ads::AdValue& value);
    void OnFailedToOpen(const Engine::Ads::AdError& error);
    void StartShow(std::function<void(bool)> inCallback);
    // The attribution service hears of every advertisement put on screen.
    static void SendAdClick(const RewardedAdPtr& shown);
    void FinishShow(const RewardedAdPtr& shown);
    static Engine::Task<void> WaitForClose(std::weak_ptr<RewardedAdContainer> weak,
                                           RewardedAdPtr shown, Engine::CancellationToken token);

    RewardedAdPtr _rewardedAd;
    // The flags are set from the service's callbacks, which on a phone may
    // come from another thread; the close waiter reads them on the main loop.
    std::atomic<bool> _isWatched{false};
    std::function<void(bool)> _callback;
    Engine::Task<void> _coWait;
    std::atomic<bool> _isRVClosed{false};
    std::atomic<bool> _isRVOpenFailed{false};
    bool _isShowing = false;
    Engine::CancellationToken _lifetime;
};

}  // namespace VexilFramework::Ads
