/*
 * OnInit sets up a single-target melee attack, and OnAttack plays out one blow in order. Life and
 * target are read again along the way, because the strike and the abilities may change either.
 */
#include "game/units/kinds/BasicImmediatelyUnit.h"

#include <memory>

#include "engine/scene/Transform.h"
#include "game/units/UnitFields.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/BasicMeleeAttack.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(BasicImmediatelyUnit, "BasicImmediatelyUnit",
                            BasicImmediatelyUnit::RegisterFields(r));

void BasicImmediatelyUnit::RegisterFields(Engine::ComponentRegistration<BasicImmediatelyUnit>& r) {
    RegisterStandardFields(r);
}

void BasicImmediatelyUnit::OnInit() {
    CreateStatus();
    SetBattleableType(EBattleableType::Melee);
    AddStandardStates();
    SetAttack(std::make_unique<BasicMeleeAttack>(),
              std::make_unique<BasicMeleeAttackParameter>(
                  Status(), UnitEvents.AttackVFXEventHandlerHandler(), Status()->AttackType()));
}

void BasicImmediatelyUnit::OnAttack(int32_t damage, bool isCritical) {
    IHitable* target = TargetUnit();
    if (target == nullptr)
        return;
    // Noted before the strike, which may end this life; on a mismatch no ability, sound or effect
    // follows.
    uint32_t life = CurrentSpawnId();
    Attackable()->ExecuteAttack(this, target, AttackParam(), damage, isCritical);
    if (!IsLife(life))
        return;
    AttackAbility();
    Guarded("the attack sound", [this] { UnitEvents.InvokeSFXEvent(AttackSFX()); });
    // Read afresh instead of reusing target, which may have been replaced or dropped since the
    // strike.
    IHitable* struck = TargetUnit();
    if (struck == nullptr || struck->Battleable() == nullptr)
        return;
    if (Engine::Transform* root = struck->Battleable()->TF_Transform()) {
        // The position is copied out, so the effect call does not depend on the target's
        // transform.
        Engine::Vector3 at = root->Position();
        Guarded("the attack effect", [this, at] { UnitEvents.InvokeVFXEvent(AttackVFX(), at); });
    }
}

}  // namespace Quarn::Units
