#pragma once
// Daily stamina refills: free ones for watching a rewarded advertisement,
// bought ones for diamonds. The popup counts the refills left on its own
// from the day's counts it was given, and keeps the time record in step.
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ITimeData.h"
#include "game/data/IUserCurrency.h"
#include "presentation/popup/PopupBase.h"

namespace Quarn::Data {
class SaveData_User;
}

namespace Quarn::Popup {

class StaminaPopup : public PopupBase {
public:
    static constexpr int DAILY_MAX = 3;
    static constexpr const char* REWARD_ITEM = "Stamina";
    static constexpr const char* KEY_DAILY_LIMIT = "토스트_데일리_리워드_초과";
    static constexpr const char* KEY_NO_DIAMOND = "토스트_다이아몬드_부족";

    const char* TypeName() const override { return "StaminaPopup"; }

    // The save's currency and time records, and today's counts from it.
    void InitDailyData(Quarn::Data::SaveData_User& data);
    // The icons fly to the stamina bar, which is shown; then stamina grows by
    // count with no upper limit, and a bought refill pays its diamonds.
    void ChargeEnergy(int count, bool isBuy);

    int FreeEnergyCount() const { return _freeEnergyCount; }
    int BuyEnergyCount() const { return _buyEnergyCount; }
    int Cost() const { return _cost; }
    Engine::Button* FreeEnergyButton() const { return _freeEnergyBtn.Get(); }
    Engine::Button* BuyEnergyButton() const { return _buyEnergyBtn.Get(); }
    Engine::Text* FreeEnergyText() const { return _freeEnergyTMP.Get(); }
    Engine::Text* BuyEnergyText() const { return _buyEnergyTMP.Get(); }

    static void RegisterFields(Engine::ComponentRegistration<StaminaPopup>& r);

protected:
    void OnInit() override;
    void OnEnterPopupBtnListener() override { Hide(); }
    void OnExitPopupBtnAddListener() override { Hide(); }
    void OnShow() override {}
    void OnHide() override {}

private:
    void OnFreeEnergy();
    void OnFreeEnergyRewarded();
    void OnBuyEnergy();
    void UpdateFreeText();
    void UpdateBuyText();
    static bool IsAdPending();
    static void Toast(const char* key);

    Engine::Ref<Engine::Button> _freeEnergyBtn;
    Engine::Ref<Engine::Button> _buyEnergyBtn;
    Engine::Ref<Engine::Text> _freeEnergyTMP;
    Engine::Ref<Engine::Text> _buyEnergyTMP;
    int _freeEnergyCount = 0;
    int _buyEnergyCount = 0;
    int _cost = 0;
    Quarn::Data::IUserCurrency* _userCurrency = nullptr;
    Quarn::Data::ITimeData* _timeData = nullptr;
};

}  // namespace Quarn::Popup
