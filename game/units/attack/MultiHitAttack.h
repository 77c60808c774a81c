#pragma once
// A damage sweep: every enemy whose aim point lies in the owner's attack box
// takes the owner's attack damage, never critical, at once and again every
// AttackDuration seconds until the parameter's CancelAttack. A new sweep on
// the same parameter stops the one running. The sweep runs on the owner, so
// it also ends when the owner leaves the field.
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "game/units/attack/IAttackable.h"

namespace Quarn::Units {

class MultiAttackParameter;

class MultiHitAttack : public IAttackable {
public:
    void ExecuteAttack(IBattleable* owner, IHitable* target, AttackParameter* parameter,
                       int32_t damage, bool isCritical) override;

private:
    static Engine::Routine Sweep(IBattleable* owner, MultiAttackParameter* parameter,
                                 Engine::CancellationToken token);
    // Strikes the box's enemies once.
    static void SweepOnce(IBattleable* owner, MultiAttackParameter& parameter,
                          const Engine::CancellationToken& token);
};

}  // namespace Quarn::Units
