/*
 * Shows stamina against its maximum and runs a recovery timer beside it. The OnShow hook starts
 * the timer routine and refreshes the red dot, and OnHide stops the routine. _coRecovery holds the
 * one running routine, so it must be cleared whenever that routine stops or ends. The amount comes
 * from the user currency, while recovery time and free refills come from the save data, which may
 * not be loaded yet.
 */
#include "game/ui/StaminaPanel.h"

#include "framework/data/ConfigValues.h"
#include "game/data/CurrencyData.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "game/popups/PopupManager.h"
#include "game/popups/StaminaPopup.h"
#include "presentation/util/DateTimeUtil.h"

namespace Quarn::Lobby {
namespace {

using Vexil::Mendro::ConfigValues;

int StaminaMax() {
    return ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_MAX);
}

// The stamina clock's record; null before the save file is loaded.
Quarn::Data::TimeData* SavedTime() {
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    return save != nullptr ? &save->TimeData() : nullptr;
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(StaminaPanel, "StaminaPanel", StaminaPanel::RegisterFields(r));

void StaminaPanel::RegisterFields(Engine::ComponentRegistration<StaminaPanel>& r) {
    CurrencyPanelBase::AddBaseFields(r);
    r.Field("_staminaPopupBTN", &StaminaPanel::_staminaPopupBTN);
    r.Field("_staminaRecovoryTMP", &StaminaPanel::_staminaRecovoryTMP);
    r.Field("_redDot", &StaminaPanel::_redDot);
}

void StaminaPanel::OnInit(Quarn::Data::IUserCurrency* currency) {
    _userCurrency = currency;
    Engine::Ref<StaminaPanel> self(this);
    Quarn::Data::CurrencyData::OnStaminaDecreased().Add([self, currency] {
        if (StaminaPanel* panel = self.Get())
            panel->Show(currency->Stamina());
    });
    if (Engine::Button* button = _staminaPopupBTN.Get())
        button->onClick.AddListener([this] { ShowPopup(); });
}

// The amount is not capped: with a maximum of 30, a value of 35 reads "35 / 30".
std::string StaminaPanel::OnCurrencyText(int value) {
    return std::to_string(value) + " / " + std::to_string(StaminaMax());
}

void StaminaPanel::OnShow() {
    CheckStaminaRecovery();
    CheckRedDot();
}

void StaminaPanel::OnHide() {
    ReleaseStaminaRecovery();
}

void StaminaPanel::CheckStaminaRecovery() {
    Quarn::Data::TimeData* time = SavedTime();
    int seconds = time != nullptr ? time->StaminaRecoveryTime() : 0;
    int stamina = _userCurrency != nullptr ? _userCurrency->Stamina() : 0;
    // No recovery time pending, no save data or full stamina hides the timer and starts nothing. A
    // routine already running ends itself on its next pass once stamina is full.
    if (seconds <= 0 || stamina >= StaminaMax()) {
        SetTimerVisible(false);
        return;
    }
    // Stops the earlier routine first, so repeated shows never leave two updating the same text.
    ReleaseStaminaRecovery();
    _coRecovery = StartCoroutine(CoRecovery());
}

void StaminaPanel::ReleaseStaminaRecovery() {
    if (_coRecovery)
        StopCoroutine(_coRecovery);
    _coRecovery = {};
}

void StaminaPanel::CheckRedDot() {
    Quarn::Data::TimeData* time = SavedTime();
    if (Engine::GameObject* dot = _redDot.Get())
        dot->SetActive(time != nullptr && time->StaminaFreeCount() > 0);
}

void StaminaPanel::ShowPopup() {
    using Quarn::Popup::EPopup;
    using Quarn::Popup::PopupManager;
    if (!_initPopup) {
        auto* popup = dynamic_cast<Quarn::Popup::StaminaPopup*>(
            PopupManager::Instance().GetPopup(EPopup::StaminaPopup));
        auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
        // Returns before the flag is set, so a press made too early shows nothing and the next
        // press tries again.
        if (popup == nullptr || save == nullptr)
            return;
        _initPopup = true;
        popup->InitDailyData(*save);
    }
    PopupManager::Instance().ShowPopup(EPopup::StaminaPopup);
}

Engine::Routine StaminaPanel::CoRecovery() {
    SetTimerVisible(true);
    // The maximum is read once per run, while stamina and the save record are read again on every
    // pass.
    int max = StaminaMax();
    while (true) {
        int stamina = _userCurrency != nullptr ? _userCurrency->Stamina() : 0;
        Quarn::Data::TimeData* time = SavedTime();
        if (stamina >= max || time == nullptr) {
            SetTimerVisible(false);
            break;
        }
        if (Engine::Text* text = _staminaRecovoryTMP.Get())
            text->SetText(
                Quarn::Util::DateTimeUtil::ConvertSecondsToTimeFormat(time->StaminaRecoveryTime()));
        co_yield _secondsDelay;
    }
    // Clears the handle after a normal end, so IsTimerRunning turns false.
    _coRecovery = {};
}

void StaminaPanel::SetTimerVisible(bool visible) {
    if (Engine::Text* text = _staminaRecovoryTMP.Get())
        text->GetGameObject()->SetActive(visible);
}

}  // namespace Quarn::Lobby
