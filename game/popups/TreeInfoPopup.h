#pragma once
// The apple-tree information shown when the first unit-upgrade tutorial
// ends; what it says is on its template. It draws on its own canvas below
// the popup canvas, leaves the game's time alone, and closes through its
// enter button only.
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "presentation/popup/PopupBase.h"

namespace Quarn::Popup {

class TreeInfoPopup : public PopupBase {
public:
    static constexpr int SORTING_ORDER = 700;

    const char* TypeName() const override { return "TreeInfoPopup"; }

    Engine::Canvas* Canvas() const { return _canvas.Get(); }

    static void RegisterFields(Engine::ComponentRegistration<TreeInfoPopup>& r);

protected:
    void OnInit() override;
    void OnEnterPopupBtnListener() override { Hide(); }
    void OnExitPopupBtnAddListener() override { Hide(); }
    void OnShow() override {}
    void OnHide() override {}

private:
    Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace Quarn::Popup
