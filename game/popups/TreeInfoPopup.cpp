/*
 * Sets up the tree information popup by placing its canvas on the UI layer at a fixed order and
 * switching off the exit button.
 */
#include "game/popups/TreeInfoPopup.h"

namespace Quarn::Popup {

ZEMBRANT_REGISTER_COMPONENT(TreeInfoPopup, "TreeInfoPopup", TreeInfoPopup::RegisterFields(r));

void TreeInfoPopup::RegisterFields(Engine::ComponentRegistration<TreeInfoPopup>& r) {
    PopupBase::AddBaseFields(r);
    r.Field("_canvas", &TreeInfoPopup::_canvas);
}

void TreeInfoPopup::OnInit() {
    // Without an assigned canvas, the sorting is left as it is.
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = SORTING_ORDER;
    }
    ActivateExitPopupButton(false);
}

}  // namespace Quarn::Popup
