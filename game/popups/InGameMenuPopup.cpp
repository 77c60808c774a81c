/*
 * Connects the settings view to the pause menu and ties game time to the popup, pausing on show
 * and resuming on hide. GetSettingData must come before the popup is shown, because OnShow hands
 * the stored record to the view.
 */
#include "game/popups/InGameMenuPopup.h"

#include <utility>

#include "presentation/util/TimeUtil.h"

namespace Quarn::Popup {

using Quarn::Util::TimeUtil;

ZEMBRANT_REGISTER_COMPONENT(InGameMenuPopup, "InGameMenuPopup", InGameMenuPopup::RegisterFields(r));

void InGameMenuPopup::RegisterFields(Engine::ComponentRegistration<InGameMenuPopup>& r) {
    PopupBase::AddBaseFields(r);
    r.Field("_settingView", &InGameMenuPopup::_settingView);
}

void InGameMenuPopup::GetSettingData(Quarn::Data::ISetting* setting,
                                     std::function<void()> onBGMOnOff) {
    _setting = setting;
    UserSettingView* view = _settingView.Get();
    // An empty callback is not added, so the event never has to call an empty function.
    if (view != nullptr && onBGMOnOff)
        view->OnBGMVolume.Add(std::move(onBGMOnOff));
}

void InGameMenuPopup::OnEnterPopupBtnListener() {
    Hide();
    TimeUtil::ResumeTime();
}

void InGameMenuPopup::OnExitPopupBtnAddListener() {
    Hide();
    TimeUtil::ResumeTime();
}

void InGameMenuPopup::OnShow() {
    // The view is set up on each show, so it starts from the record given last.
    if (UserSettingView* view = _settingView.Get())
        view->Init(_setting);
    TimeUtil::PauseTime();
}

void InGameMenuPopup::OnHide() {
    TimeUtil::ResumeTime();
}

}  // namespace Quarn::Popup
