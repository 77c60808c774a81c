/*
 * Listens to game, lobby, clock and advertising events and sends one attribution event for each
 * call that has its data. Initialize makes the subscriptions; the handlers then read the current
 * value from the save data or take it from the event's arguments. Single-number events go through
 * SendCustom, purchases through SendPurchase, and both end in Track, as do the handlers that build
 * richer events. A handler that needs save data, a response or a product sends nothing when that
 * is missing.
 */
#include "services/attribution/AirBridgeManager.h"

#include "engine/core/Log.h"
#include "framework/core/CompositeFormat.h"
#include "game/data/DataManager.h"
#include "game/data/DateTimeManager.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/LobbyManager.h"
#include "game/stage/InGameManager.h"
#include "presentation/util/DateTimeUtil.h"
#include "services/ads/AdPartners.h"
#include "services/ads/AdsManager.h"

namespace Quarn::Attribution {
namespace {

using Engine::Attribution::AttributionEvent;
using Engine::Attribution::AttributionService;
using Engine::Attribution::StandardCategory;

// Looked up afresh for each event rather than stored, so no handler holds a pointer across calls;
// callers must check for null.
Data::SaveData_User* Save() {
    return Data::DataManager::Instance().GetData<Data::SaveData_User>();
}

}  // namespace

void AirBridgeManager::Initialize() {
    if (_isInitialized)
        return;
    // Set before the subscriptions, so a repeated call adds no handler twice and no event is sent
    // in duplicate.
    _isInitialized = true;
    auto* ads = VexilFramework::Ads::AdsManager::Instance();
    // Never added, so this removes nothing; kept so a second forwarder
    // cannot leave the impression event subscribed twice.
    ads->ImpressionAction.Remove(this, &AirBridgeManager::RequestAdsImpressionEvent);
    // The rewarded path raises this event after adding to the watched count, so the total sent
    // includes the advertisement just finished.
    ads->ImpressionAction.Add(this, &AirBridgeManager::TotalRewardCount);
    ads->OnGetRewardAdValue.Add(this, &AirBridgeManager::RewardAdValueRequestEvent);
    Data::DataManager::Instance().AppleTreeUpgradeSendEvent.Add(
        this, &AirBridgeManager::UpgradeAppleTreeCount);
    Lobby::LobbyManager::UnlockUnitIdSendEvent().Add(this, &AirBridgeManager::UnlockUnitID);
    Lobby::LobbyManager::UnlockTierSendEvent().Add(this, &AirBridgeManager::UnlockTier);
    Lobby::LobbyManager::TryStageSendEvent().Add(this, &AirBridgeManager::TryStage);
    // Every play-time trigger sends the total first, then today's.
    auto& stage = Stage::InGameManager::Instance();
    stage.OnUserPlayTimeTracking.Add(this, &AirBridgeManager::TotalPlayTime);
    stage.OnUserPlayTimeTracking.Add(this, &AirBridgeManager::DailyPlayTimeRegister);
    auto& clock = Data::DateTimeManager::Instance();
    clock.OnUserPlayTimeUpdated.Add(this, &AirBridgeManager::TotalPlayTime);
    clock.OnUserPlayTimeUpdated.Add(this, &AirBridgeManager::DailyPlayTimeRegister);
    Lobby::LobbyManager::OnUserPlayTimeTracking().Add(this, &AirBridgeManager::TotalPlayTime);
    Lobby::LobbyManager::OnUserPlayTimeTracking().Add(this,
                                                      &AirBridgeManager::DailyPlayTimeRegister);
    stage.OnUserFinalStage.Add(this, &AirBridgeManager::UserFinalStage);
}

void AirBridgeManager::Track(const AttributionEvent& event) {
    AttributionService::Current().TrackEvent(event);
}

// The event name and the attribute key are separate: UnlockUnitID(7) sends the event
// "LastUnlockUnit" with the attribute "UnlockUnitID" set to 7.
void AirBridgeManager::SendCustom(const std::string& name, const std::string& key, int value) {
    AttributionEvent event = AttributionService::Current().CreateEvent(name);
    event.AddCustomAttribute(key, value);
    Track(event);
}

// Both arguments are ignored: the number comes from the save data, so the event carries the
// running total and not which placement was watched.
void AirBridgeManager::TotalRewardCount(const std::string&, const std::string&) {
    if (Data::SaveData_User* save = Save())
        SendCustom("RewardCount", "TotalRewardCount", save->UserData().TotalRewardWatchCount());
}

// Reports the revenue of one paid advertisement. The response names the network that served it, so
// without a response no impression is sent at all, rather than one with an empty label.
void AirBridgeManager::RewardAdValueRequestEvent(const std::shared_ptr<Engine::Ads::RewardedAd>& ad,
                                                 const Engine::Ads::AdValue& value) {
    if (!ad)
        return;
    std::optional<Engine::Ads::ResponseInfo> response = ad->GetResponseInfo();
    if (!response)
        return;
    AttributionEvent event =
        AttributionService::Current().CreateEvent(StandardCategory::AdImpression);
    event.SetAction(ad->AdUnitId());
    event.SetLabel(response->mediationAdapterClassName);
    // Revenue arrives in millionths of a currency unit: 12500 micros become 0.0125. The division
    // is done in double, since integer division would turn such small amounts into 0.
    event.SetValue(static_cast<double>(value.valueMicros) / 1000000.0);
    Engine::Json paid = Engine::Json::object();
    // The untouched integer is sent beside the converted value, so the exact amount survives any
    // rounding of the double.
    paid["value_micros"] = value.valueMicros;
    paid["currency_code"] = value.currencyCode;
    paid["precision"] = Engine::Ads::PrecisionTypeName(value.precision);
    using VexilFramework::Ads::AdPartners;
    // The JSON object is moved away here, so the currency below is read from the original value
    // and not from it.
    event.AddSemanticAttribute(AdPartners::ATTRIBUTE,
                               AdPartners::Describe(ad->AdUnitId(), *response, std::move(paid)));
    event.AddSemanticAttribute("currency", value.currencyCode);
    Track(event);
}

// The level sent is that of the SupplyDepot node in the upgrade data, read when the event fires.
void AirBridgeManager::UpgradeAppleTreeCount() {
    if (Data::SaveData_User* save = Save())
        SendCustom("UpgradeCount", "UpgradeCount",
                   save->UpgradeData().GetNodeLevel(Vexil::Mendro::EUpgradePanel::SupplyDepot));
}

void AirBridgeManager::UnlockUnitID(int id) {
    SendCustom("LastUnlockUnit", "UnlockUnitID", id);
}

void AirBridgeManager::UnlockTier(int tier) {
    SendCustom("UnlockTier", "UnlockTier", tier);
}

// Built by hand because SendCustom takes only a number, while this attribute is one text holding
// both values. Stage 12 on try 3 gives "TryStageLevel : 12, ", a line break, then " TryCount 3".
void AirBridgeManager::TryStage(int stageLevel, int count) {
    AttributionEvent event = AttributionService::Current().CreateEvent("TryStage");
    event.AddCustomAttribute("TryStage",
                             VexilFramework::Util::Format(TRY_STAGE_FORMAT, stageLevel, count));
    Track(event);
}

// The total comes from the clock manager, so unlike the daily figure it is sent even when there is
// no save data.
void AirBridgeManager::TotalPlayTime() {
    SendCustom("Total PT", "Total PT :", Data::DateTimeManager::Instance().PlayTime());
}

// The day's text is put in front of the event name with no separator, while the attribute key
// stays "Daily PT". Days are thus told apart by event name and not by attribute.
void AirBridgeManager::DailyPlayTimeRegister() {
    if (Data::SaveData_User* save = Save())
        SendCustom(Util::DateTimeUtil::NowTime_String_Daily() + "Daily PT", "Daily PT",
                   save->UserData().DailyPlayTime());
}

// Sends the stage level stored in the save data at this moment; the event itself passes no stage.
void AirBridgeManager::UserFinalStage() {
    if (Data::SaveData_User* save = Save())
        SendCustom("LastStage", "LastStage", save->UserData().StageLevel());
}

// Uses the same standard category as RewardAdValueRequestEvent but carries no revenue. Subscribing
// it beside that handler could report one advertisement as two impressions.
void AirBridgeManager::RequestAdsImpressionEvent(const std::string& rewardType,
                                                 const std::string&) {
    AttributionEvent event =
        AttributionService::Current().CreateEvent(StandardCategory::AdImpression);
    event.AddCustomAttribute("RewardType", rewardType);
    Track(event);
}

// The shared body of the three purchase events, which differ only in category. The product id
// serves as both action and label, and the price is passed on as stored, without the conversion
// from micros that advertising revenue needs.
void AirBridgeManager::SendPurchase(StandardCategory category, const StoreProduct* product) {
    if (product == nullptr)
        return;
    AttributionEvent event = AttributionService::Current().CreateEvent(category);
    event.SetAction(product->id);
    event.SetLabel(product->id);
    event.SetValue(product->localizedPrice);
    event.SetCurrency(product->isoCurrencyCode);
    event.SetTransactionId(product->transactionId);
    Track(event);
}

void AirBridgeManager::RequestPurchaseCompletedEvent(const StoreProduct* product) {
    SendPurchase(StandardCategory::OrderCompleted, product);
}

void AirBridgeManager::RequestPurchaseCanceledEvent(const StoreProduct* product) {
    SendPurchase(StandardCategory::OrderCancelled, product);
}

void AirBridgeManager::RequestPurchaseStartEvent(const StoreProduct* product) {
    SendPurchase(StandardCategory::CheckoutStarted, product);
}

}  // namespace Quarn::Attribution
