#pragma once
// A chain that jumps from enemy to enemy: the target, then up to
// ChainCount − 1 more, each found within 3 of where the last link ended and
// never struck twice in one attack. Each link draws itself over 0.1 s and
// then deals the owner's attack damage of that moment, never critical. The
// chain's state is this object's, so two units never share it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "game/units/FighterRef.h"
#include "game/units/attack/IAttackable.h"

namespace Engine {
class Component;
class ParticleSystem;
}  // namespace Engine

namespace Quarn::Units {

class RangedChainAttackParameter;

class RangedChainAttack : public IAttackable {
public:
    static constexpr Engine::WaitForSeconds DISABLE_DELAY{0.1f};
    static constexpr float LINK_DURATION = 0.1f;
    static constexpr float CHAIN_RADIUS = 3.0f;

    void ExecuteAttack(IBattleable* owner, IHitable* target, AttackParameter* parameter,
                       int32_t damage, bool isCritical) override;

    // A link routine that was stopped from outside (its host gone, its
    // owner off the field) counts as not running.
    bool IsLinking() const;
    int Index() const { return _index; }

private:
    void ShowLink(IHitable* victim);
    void ClearChain();
    bool OwnerInLife() const;
    Engine::Routine Link(FighterRef<IHitable> victim, Engine::Vector3 end);

    int _index = 0;
    Engine::RoutineHandle _coroutine;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    std::vector<IBattleable*> _struck;
    IBattleable* _owner = nullptr;
    Engine::Ref<Engine::Component> _ownerObject;
    uint32_t _ownerLife = 0;
    RangedChainAttackParameter* _parameter = nullptr;
};

}  // namespace Quarn::Units
