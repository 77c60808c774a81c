#pragma once
// Shown once, when research first becomes available in the lobby; what it
// says is on its template. The game is paused while it is open, and it
// closes through its enter button only.
#include "presentation/popup/PopupBase.h"

namespace Quarn::Popup {

class ResearchPopup : public PopupBase {
public:
    const char* TypeName() const override { return "ResearchPopup"; }

    static void RegisterFields(Engine::ComponentRegistration<ResearchPopup>& r);

protected:
    void OnInit() override;
    void OnEnterPopupBtnListener() override;
    void OnExitPopupBtnAddListener() override;
    void OnShow() override;
    void OnHide() override;
};

}  // namespace Quarn::Popup
