#pragma once
// Turns game events into attribution events, each built and tracked inside
// the game event that raised it. Subscribed once, after the lobby is first
// shown; events raised before that do not reach it. Nothing it sends
// identifies the player.
#include <memory>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/ads/RewardedAd.h"
#include "engine/attribution/AttributionService.h"
#include "framework/core/Singleton.h"
#include "services/attribution/StoreProduct.h"

namespace Quarn::Attribution {

class AirBridgeManager : public VexilFramework::Util::Singleton<AirBridgeManager> {
public:
    // The format of the try-stage text: the stage level, then the try count.
    static constexpr const char* TRY_STAGE_FORMAT = "TryStageLevel : {0}, \n TryCount {1}";

    // Subscribes the handlers to the events that exist, in their order.
    void Initialize();

    // The ads wrapper's reward action: the count was saved on the reward
    // path; this sends it.
    void TotalRewardCount(const std::string& rewardType, const std::string& dummy);
    void RewardAdValueRequestEvent(const std::shared_ptr<Engine::Ads::RewardedAd>& ad,
                                   const Engine::Ads::AdValue& value);
    void UpgradeAppleTreeCount();
    void UnlockUnitID(int id);
    void UnlockTier(int tier);
    void TryStage(int stageLevel, int count);
    void TotalPlayTime();
    void DailyPlayTimeRegister();
    void UserFinalStage();
    void RequestAdsImpressionEvent(const std::string& rewardType, const std::string& dummy);
    // A null product sends nothing.
    void RequestPurchaseCompletedEvent(const StoreProduct* product);
    void RequestPurchaseCanceledEvent(const StoreProduct* product);
    void RequestPurchaseStartEvent(const StoreProduct* product);

    bool IsInitialized() const { return _isInitialized; }

private:
    static void SendCustom(const std::string& name, const std::string& key, int value);
    static void Track(const Engine::Attribution::AttributionEvent& event);
    static void SendPurchase(Engine::Attribution::StandardCategory category,
                             const StoreProduct* product);

    bool _isInitialized = false;
};

}  // namespace Quarn::Attribution
