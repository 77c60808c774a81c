/*
 * Switches the panel's object on or off and passes the same state to its animator; both public
 * calls end in SetShown.
 */
#include "game/stage/ui/WarningPanel.h"

#include "engine/scene/GameObject.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(WarningPanel, "WarningPanel", WarningPanel::RegisterFields(r));

void WarningPanel::RegisterFields(Engine::ComponentRegistration<WarningPanel>& r) {
    r.Field("_animator", &WarningPanel::_animator);
}

void WarningPanel::Show() {
    SetShown(true);
}

void WarningPanel::Hide() {
    SetShown(false);
}

void WarningPanel::SetShown(bool shown) {
    GetGameObject()->SetActive(shown);
    // Without an animator the panel still appears and disappears; only the flag is skipped.
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(ANIM_SHOW, shown);
}

}  // namespace Quarn::Stage
