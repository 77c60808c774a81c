/*
 * OnInit builds the status and gives the unit an attack with its parameter, and OnAttack passes
 * each blow to that attack, which does the work of finding who is struck.
 */
#include "game/units/kinds/AoeMelee.h"

#include <memory>

#include "game/units/UnitFields.h"
#include "game/units/attack/AoeAttacks.h"
#include "game/units/attack/AttackParameter.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(AoeMelee, "AoeMelee", AoeMelee::RegisterFields(r));

void AoeMelee::RegisterFields(Engine::ComponentRegistration<AoeMelee>& r) {
    RegisterStandardFields(r);
    r.Field("_attackRangeSize", &AoeMelee::_attackRangeSize);
    r.Field("_vfxSpawnPosition", &AoeMelee::_vfxSpawnPosition);
    r.Field("_attackTF", &AoeMelee::_attackTF);
}

void AoeMelee::OnInit() {
    // Comes first because the attack parameter below is built from Status() and reads its attack
    // type at once.
    CreateStatus();
    SetBattleableType(EBattleableType::Melee);
    AddStandardStates();
    SetAttack(std::make_unique<TargetCenteredMeleeAoeAttack>(),
              std::make_unique<TargetCenteredAoeParameter>(
                  Status(), UnitEvents.AttackVFXEventHandlerHandler(), Status()->AttackType(),
                  GetTransform(), _attackTF.Get(), _attackRangeSize));
}

void AoeMelee::OnAttack(int32_t damage, bool isCritical) {
    // Without a target nothing is struck, even with enemies inside the circle.
    if (IHitable* target = TargetUnit())
        Attackable()->ExecuteAttack(this, target, AttackParam(), damage, isCritical);
}

}  // namespace Quarn::Units
