/*
 * Sets up a ranged unit whose attack is a chain drawn with a line renderer. OnInit builds the
 * status, states and attack and hides the chain; OnAttack then passes each blow on the current
 * target to that attack.
 */
#include "game/units/kinds/RangedChainUnit.h"

#include <memory>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/units/UnitFields.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/RangedChainAttack.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(RangedChainUnit, "RangedChainUnit", RangedChainUnit::RegisterFields(r));

void RangedChainUnit::RegisterFields(Engine::ComponentRegistration<RangedChainUnit>& r) {
    RegisterStandardFields(r);
    r.Field("_chain", &RangedChainUnit::_chain);
    r.Field("_chainHitCount", &RangedChainUnit::_chainHitCount);
    r.Field("_startChainTF", &RangedChainUnit::_startChainTF);
}

void RangedChainUnit::OnInit() {
    CreateStatus();
    SetBattleableType(EBattleableType::Ranged);
    AddStandardStates();
    // The parameters are read from Status(), so CreateStatus has to run first. The chain and its
    // start transform are passed as they resolve at this moment.
    SetAttack(std::make_unique<RangedChainAttack>(),
              std::make_unique<RangedChainAttackParameter>(
                  Status(), UnitEvents.AttackVFXEventHandlerHandler(), Status()->AttackType(),
                  _startChainTF.Get(), _chain.Get(), _chainHitCount));
    if (Engine::LineRenderer* chain = _chain.Get())
        chain->GetGameObject()->SetActive(false);
}

void RangedChainUnit::OnAttack(int32_t damage, bool isCritical) {
    // Without a target the blow is dropped and the attack is not run.
    if (IHitable* target = TargetUnit())
        Attackable()->ExecuteAttack(this, target, AttackParam(), damage, isCritical);
}

}  // namespace Quarn::Units
