/*
 * Registers the component under its type name and binds one field, the panel list; the other
 * members are not bound.
 */
#include "game/ui/CurrencyPanelController.h"

namespace Quarn::Lobby {

ZEMBRANT_REGISTER_COMPONENT(CurrencyPanelController, "CurrencyPanelController",
                            CurrencyPanelController::RegisterFields(r));

void CurrencyPanelController::RegisterFields(
    Engine::ComponentRegistration<CurrencyPanelController>& r) {
    r.Field("_panels", &CurrencyPanelController::_panels);
}

}  // namespace Quarn::Lobby
