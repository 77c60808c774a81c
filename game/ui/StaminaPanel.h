#pragma once
// The stamina counter, "amount / maximum", with the time to the next point
// while stamina is below the maximum, and a red dot while free refills are
// left today.
#include "engine/scene/GameObject.h"
#include "game/ui/CurrencyPanelBase.h"

namespace Quarn::Lobby {

class StaminaPanel : public CurrencyPanelBase {
public:
    const char* TypeName() const override { return "StaminaPanel"; }

    void CheckStaminaRecovery();
    void ReleaseStaminaRecovery();
    void CheckRedDot();
    // The first time, gives the stamina popup the save data; then shows it,
    // or queues it while another popup is open. Without the popup it does
    // nothing.
    void ShowPopup();

    bool IsTimerRunning() const { return static_cast<bool>(_coRecovery); }

    static void RegisterFields(Engine::ComponentRegistration<StaminaPanel>& r);

protected:
    void OnInit(Quarn::Data::IUserCurrency* currency) override;
    std::string OnCurrencyText(int value) override;
    void OnShow() override;
    void OnHide() override;

private:
    Engine::Routine CoRecovery();
    void SetTimerVisible(bool visible);

    Engine::Ref<Engine::Button> _staminaPopupBTN;
    Engine::Ref<Engine::Text> _staminaRecovoryTMP;
    Engine::Ref<Engine::GameObject> _redDot;
    // The popup has been given the save data.
    bool _initPopup = false;
    Engine::RoutineHandle _coRecovery;
    Engine::WaitForSeconds _secondsDelay{1.0f};
    Quarn::Data::IUserCurrency* _userCurrency = nullptr;
};

}  // namespace Quarn::Lobby
