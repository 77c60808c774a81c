#pragma once
// The complete battle unit but for how it attacks: sensing, target choice,
// the hit and its death, loot, knockback, slow and freeze, and the walk to
// the enemy camp. The kinds supply OnInit and OnAttack.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "game/units/EBattleableType.h"
#include "game/units/FighterRef.h"
#include "game/units/IBattleable.h"
#include "game/units/IMoveable.h"
#include "game/units/UnitBase.h"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {
class BaseCamp;
}

namespace Quarn::Units {

class UnitHealthBar;

class StandardUnit : public UnitBase,
                     public IHitable,
                     public IBattleable,
                     public IMoveable,
                     public IBuffable {
public:
    // The sensing box, in world units: 5 × attack range wide, 7 high.
    static constexpr float SENSING_RANGE_FACTOR = 5.0f;
    static constexpr float SENSING_HEIGHT = 7.0f;
    static constexpr float KNOCKBACK_TIME = 0.25f;
    static constexpr float CAMP_Y_SPREAD = 1.5f;

    // IHitable
    IBattleable* Battleable() override { return this; }
    int32_t Health() const override;
    bool Hit(IBattleable* battleable, int32_t damage, bool isCritical) override {
        return UnitBase::Hit(battleable, damage, isCritical);
    }
    // IBattleable
    Vexil::Mendro::EAttackType AttackType() const override { return _attackType; }
    EBattleableType BattleableType() const override { return _battleableType; }
    Vexil::Mendro::ECampTeam Team() const override { return UnitBase::Team(); }
    Quarn::FSM::EState State() const override { return UnitBase::State(); }
    Engine::Transform* HitArea() const override;
    Engine::Transform* TF_Transform() const override;
    void SetTarget(IHitable* target) override { UnitBase::SetTarget(target); }
    uint32_t SpawnId() const override { return CurrentSpawnId(); }
    // IMoveable, IBuffable
    void KnockBack(Engine::Vector3 direction, float force) override;
    void Slow(float slowAmount, float duration) override;

    // Faces the camp and walks to its centre's x, at a y within 1.5 of it.
    void WaitToMoveCamp(Quarn::Stage::BaseCamp* attackCamp);
    void SetAttackCamp(Quarn::Stage::BaseCamp* camp);
    Quarn::Stage::BaseCamp* AttackCamp() const;
    void SetAttacking(bool isAttacking) { _isAttacking = isAttacking; }
    bool IsAttacking() const { return _isAttacking; }
    // Picks the nearest living enemy it knows of; a Nexus only when strictly
    // nearer than the nearest unit. No enemy left: the battle ends.
    void SearchTarget(bool isChangeTarget);
    void Freeze(float time);
    // IsAttacking off, the model reset, the despawn event raised.
    void DespawnUnit();
    void StartBattle();
    void FinishBattle();

    UnitHealthBar* HealthBar() const;
    // The enemies it knows of, in the order it came to know them; entries of
    // fighters that are gone read as null until the next search prunes them.
    std::vector<IBattleable*> TargetUnits() const;
    bool IsKnockedBack() const { return _ctsKnockBack != nullptr; }
    bool IsSlowed() const { return static_cast<bool>(_coDeBuff); }

    void OnTriggerEnter2D(Engine::Collider2D* other) override;

protected:
    template <class U>
    static void RegisterStandardFields(Engine::ComponentRegistration<U>& r);

    void SetBattleableType(EBattleableType type) { _battleableType = type; }
    void OnUpdate() override;
    void SetStatus() override;
    void OnSpawn() override;
    void OnDespawn() override;
    void OnRelease() override;
    bool OnHit(IBattleable* attackUnit, int32_t damage) override;
    void OnDeath() override;
    void OnFinishBattle() override;
    void ChangeTarget(bool isChange) override { SearchTarget(isChange); }
    // Run at the end of every spawn and despawn; the kinds that pool
    // projectiles or effects use them.
    virtual void _Spawn() {}
    virtual void _Despawn() {}
    // The kinds' states: Move, Idle, Battle, AttackCamp, Die; the Battle
    // state is the standard one unless the kind brings its own.
    void AddStandardStates(std::unique_ptr<Quarn::FSM::IState<UnitBase>> battle = nullptr);

private:
    bool Knows(const IBattleable* battleable) const;
    void Learn(IBattleable* battleable);
    void EndKnockBack();
    void CancelKnockBack();
    void SetSensingArea(float attackRange);

    EBattleableType _battleableType = EBattleableType::Melee;
    bool _isAttacking = false;
    Engine::Ref<UnitHealthBar> _healthBar;
    Vexil::Mendro::EAttackType _attackType = Vexil::Mendro::EAttackType::Melee;
    Engine::Ref<Engine::Transform> _hitArea;
    Engine::Ref<Quarn::Stage::BaseCamp> _attackCamp;
    std::vector<FighterRef<IBattleable>> _targetUnits;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsKnockBack;
    Engine::RoutineHandle _coDeBuff;
};

}  // namespace Quarn::Units
