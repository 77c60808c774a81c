/*
 * Runs the two daily stamina refills. InitDailyData copies the day's remaining counts and keeps
 * pointers to the save's records, and the button handlers check those counts before doing
 * anything. A free refill goes through a rewarded advertisement and is granted in its callback,
 * while a bought one is granted at once. Both end in ChargeEnergy and lower the popup's own count
 * along with the time record's.
 */
#include "game/popups/StaminaPopup.h"

#include "framework/data/ConfigValues.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/data/CurrencyManager.h"
#include "game/data/SaveBatch.h"
#include "game/data/SaveData_User.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/WatchRewardManager.h"

namespace Quarn::Popup {
namespace {

using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::ECurrency;

constexpr int FONT_MATERIAL = 2;

// Two refills left reads "(2/3)".
std::string Allowance(int left) {
    return "(" + std::to_string(left) + "/" + std::to_string(StaminaPopup::DAILY_MAX) + ")";
}

void ShowText(Engine::Text* text, std::string value) {
    if (text == nullptr)
        return;
    text->SetText(std::move(value));
    TranslationsUtil::ApplyFont(text, FONT_MATERIAL);
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(StaminaPopup, "StaminaPopup", StaminaPopup::RegisterFields(r));

void StaminaPopup::RegisterFields(Engine::ComponentRegistration<StaminaPopup>& r) {
    PopupBase::AddBaseFields(r);
    r.Field("_freeEnergyBtn", &StaminaPopup::_freeEnergyBtn);
    r.Field("_buyEnergyBtn", &StaminaPopup::_buyEnergyBtn);
    r.Field("_freeEnergyTMP", &StaminaPopup::_freeEnergyTMP);
    r.Field("_buyEnergyTMP", &StaminaPopup::_buyEnergyTMP);
}

void StaminaPopup::OnInit() {
    // The price is read once, and both the button text and the payment use this copy. OnInit has
    // to run before InitDailyData, or the text would show a price of 0.
    _cost = ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_BUY_COST);
    if (Engine::Button* free = _freeEnergyBtn.Get())
        free->onClick.AddListener([this] { OnFreeEnergy(); });
    if (Engine::Button* buy = _buyEnergyBtn.Get())
        buy->onClick.AddListener([this] { OnBuyEnergy(); });
}

void StaminaPopup::InitDailyData(Quarn::Data::SaveData_User& data) {
    // These point into the save and are not owned, so the save must outlive the popup's use of
    // them.
    _userCurrency = &data.CurrencyData();
    _timeData = &data.TimeData();
    _freeEnergyCount = _timeData->StaminaFreeCount();
    _buyEnergyCount = _timeData->StaminaBuyCount();
    UpdateFreeText();
    UpdateBuyText();
}

void StaminaPopup::UpdateFreeText() {
    ShowText(_freeEnergyTMP.Get(), "Free " + Allowance(_freeEnergyCount));
}

void StaminaPopup::UpdateBuyText() {
    // With a cost of 50 and three refills left, this reads "50 (3/3)".
    ShowText(_buyEnergyTMP.Get(), std::to_string(_cost) + " " + Allowance(_buyEnergyCount));
}

void StaminaPopup::OnFreeEnergy() {
    // A second press while the first advertisement runs would ask for
    // another one against the same refill.
    if (IsAdPending())
        return;
    // Before InitDailyData the count is 0 and the record null, so a press then ends in the same
    // daily limit toast.
    if (_freeEnergyCount <= 0 || _timeData == nullptr) {
        Toast(KEY_DAILY_LIMIT);
        return;
    }
    // The popup may be gone when the advertisement ends, so the callback resolves a reference and
    // does nothing if it gives null.
    Engine::Ref<StaminaPopup> self(this);
    Quarn::Ads::WatchRewardManager::Instance()->Watch(
        [self] {
            if (StaminaPopup* popup = self.Get())
                popup->OnFreeEnergyRewarded();
        },
        REWARD_ITEM);
}

// The count is lowered here and not at the press, so an advertisement that brings no reward uses
// up no refill.
void StaminaPopup::OnFreeEnergyRewarded() {
    const int amount = ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_RV_AMOUNT);
    // Declared ahead of the changes, so its scope covers both the time record and the currency.
    Quarn::Data::SaveBatch refill;
    --_freeEnergyCount;
    UpdateFreeText();
    _timeData->FreeEnergyCountDecrease();
    ChargeEnergy(amount, false);
}

void StaminaPopup::OnBuyEnergy() {
    // InitDailyData sets both record pointers together, so passing this check also means _timeData
    // can be used below.
    if (_buyEnergyCount <= 0 || _userCurrency == nullptr) {
        Toast(KEY_DAILY_LIMIT);
        return;
    }
    // An exact balance is enough: 50 diamonds at a cost of 50 pass and leave 0.
    if (_userCurrency->Diamond() < _cost) {
        Toast(KEY_NO_DIAMOND);
        return;
    }
    // Opened only after the checks, so a refused press starts no batch.
    Quarn::Data::SaveBatch refill;
    ChargeEnergy(ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_BUY_AMOUTN), true);
    --_buyEnergyCount;
    UpdateBuyText();
    _timeData->BuyEnergyCountDecrease();
}

void StaminaPopup::ChargeEnergy(int count, bool isBuy) {
    auto& currencies = Quarn::Data::CurrencyManager::Instance();
    currencies.ShowCurrencyEffect(ECurrency::Stamina, count, nullptr);
    currencies.ShowCurrencyView(ECurrency::Stamina);
    if (_userCurrency == nullptr)
        return;
    _userCurrency->ChangeCurrency(ECurrency::Stamina, count);
    // Only a bought refill pays. The balance is not checked here, so a caller passing isBuy must
    // check it first, as OnBuyEnergy does.
    if (isBuy)
        _userCurrency->ChangeCurrency(ECurrency::Diamond, -_cost);
}

// The rewarded format answers its caller on every path; until then its
// show is pending.
bool StaminaPopup::IsAdPending() {
    using VexilFramework::Ads::AdsManager;
    // With no advertisement manager, no show can be pending, so the answer is false without asking
    // for the instance.
    if (!AdsManager::HasInstance())
        return false;
    const auto& rewarded = AdsManager::Instance()->RewardedContainer();
    return rewarded && rewarded->IsShowing();
}

void StaminaPopup::Toast(const char* key) {
    Quarn::SimpleToastMessage::SimpleToastManager::Show(Translations::Instance()->GetText(key),
                                                        Engine::Vector2(0.0f, 0.0f));
}

}  // namespace Quarn::Popup
