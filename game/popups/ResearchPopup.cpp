/*
 * Pauses the game while the research notice is shown and resumes it when the notice hides or a
 * button closes it.
 */
#include "game/popups/ResearchPopup.h"

#include "presentation/util/TimeUtil.h"

namespace Quarn::Popup {

using Quarn::Util::TimeUtil;

ZEMBRANT_REGISTER_COMPONENT(ResearchPopup, "ResearchPopup", ResearchPopup::RegisterFields(r));

void ResearchPopup::RegisterFields(Engine::ComponentRegistration<ResearchPopup>& r) {
    PopupBase::AddBaseFields(r);
}

void ResearchPopup::OnInit() {
    // The exit button is switched off, but its handler still closes the popup and resumes time
    // like the enter one.
    ActivateExitPopupButton(false);
}

void ResearchPopup::OnEnterPopupBtnListener() {
    Hide();
    TimeUtil::ResumeTime();
}

void ResearchPopup::OnExitPopupBtnAddListener() {
    Hide();
    TimeUtil::ResumeTime();
}

void ResearchPopup::OnShow() {
    TimeUtil::PauseTime();
}

void ResearchPopup::OnHide() {
    TimeUtil::ResumeTime();
}

}  // namespace Quarn::Popup
