#pragma once
// The in-stage menu: the music and haptics switches, a button back to the
// game and one back to the lobby (the stage adds the return to its exit
// button). The game is paused while it is open.
#include <functional>

#include "engine/scene/Object.h"
#include "game/data/ISetting.h"
#include "game/popups/UserSettingView.h"
#include "presentation/popup/PopupBase.h"

namespace Quarn::Popup {

class InGameMenuPopup : public PopupBase {
public:
    const char* TypeName() const override { return "InGameMenuPopup"; }

    // The settings record the switches change, and what to run after the
    // music switch has changed it.
    void GetSettingData(Quarn::Data::ISetting* setting, std::function<void()> onBGMOnOff);

    UserSettingView* SettingView() const { return _settingView.Get(); }

    static void RegisterFields(Engine::ComponentRegistration<InGameMenuPopup>& r);

protected:
    void OnInit() override {}
    void OnEnterPopupBtnListener() override;
    void OnExitPopupBtnAddListener() override;
    void OnShow() override;
    void OnHide() override;

private:
    Quarn::Data::ISetting* _setting = nullptr;
    Engine::Ref<UserSettingView> _settingView;
};

}  // namespace Quarn::Popup
