/*
 * Writes an amount into a text label with an x in front, so "12" shows as "x12", and does nothing
 * when no label is set.
 */
#include "game/stage/orchard/AppleAmountTMP.h"

#include "engine/ui/Text.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(AppleAmountTMP, "AppleAmountTMP", AppleAmountTMP::RegisterFields(r));

void AppleAmountTMP::RegisterFields(Engine::ComponentRegistration<AppleAmountTMP>& r) {
    r.Field("_tmp", &AppleAmountTMP::_tmp);
    r.Field("_animator", &AppleAmountTMP::_animator);
}

void AppleAmountTMP::Show(const std::string& amount) {
    if (Engine::Text* text = _tmp.Get())
        text->SetText("x" + amount);
}

}  // namespace Quarn::Stage
