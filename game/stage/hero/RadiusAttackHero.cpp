/*
 * Strikes around the hero itself, with a circle strike built from the hero's own transform and the
 * registered radius. OnInit creates the strike and its parameter, and OnAttack uses both, so it
 * must run first.
 */
#include "game/stage/hero/RadiusAttackHero.h"

#include "engine/scene/Transform.h"
#include "game/stage/hero/HeroFields.h"
#include "game/stage/hero/HeroStrikes.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(RadiusAttackHero, "RadiusAttackHero",
                            RadiusAttackHero::RegisterFields(r));

void RadiusAttackHero::RegisterFields(Engine::ComponentRegistration<RadiusAttackHero>& r) {
    RegisterHeroFields(r);
    r.Field("_vfxTF", &RadiusAttackHero::_vfxTF);
    r.Field("_attackRangeRadius", &RadiusAttackHero::_attackRangeRadius);
}

void RadiusAttackHero::OnInit() {
    Attackable = std::make_unique<HeroCircleStrike>();
    AttackParam = std::make_unique<HeroCircleParameter>(&Status, OnAttackVFXEvent, _attackVfx,
                                                        GetTransform(), _attackRangeRadius);
}

// A current target is needed to set off the blow, though the circle is not centred on it. The
// effect plays at _vfxTF when that is set, otherwise at the target.
void RadiusAttackHero::OnAttack(int32_t damage) {
    Quarn::Units::IHitable* target = TargetUnit();
    if (target == nullptr)
        return;
    Attackable->ExecuteAttack(this, target, AttackParam.get(), damage, false);
    Engine::Transform* at = _vfxTF.Get();
    if (at == nullptr)
        at = target->Battleable() != nullptr ? target->Battleable()->TF_Transform() : nullptr;
    if (at != nullptr)
        OnAttackVFXEvent.Invoke(_attackVfx, at->Position(), true);
}

}  // namespace Quarn::Stage
