#pragma once
// What units fight at a camp until the camp has its hero: a Nexus target on
// the "Agent" layer with a health pool. Its fall is the camp's defeat,
// reported once.
#include <cstdint>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/units/IBattleable.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Stage {

class BaseCamp;

class CampNexus : public Quarn::Util::BehaviourBase,
                  public Quarn::Units::IHitable,
                  public Quarn::Units::IBattleable {
public:
    static void RegisterFields(Engine::ComponentRegistration<CampNexus>& r);

    // IHitable
    Quarn::Units::IBattleable* Battleable() override { return this; }
    int32_t Health() const override { return _health; }
    bool Hit(Quarn::Units::IBattleable* battleable, int32_t damage, bool isCritical) override;
    // IBattleable: the camp's side, standing where it is.
    Vexil::Mendro::EAttackType AttackType() const override {
        return Vexil::Mendro::EAttackType::Immediately;
    }
    Quarn::Units::EBattleableType BattleableType() const override {
        return Quarn::Units::EBattleableType::Nexus;
    }
    Vexil::Mendro::ECampTeam Team() const override;
    Quarn::FSM::EState State() const override;
    Engine::Transform* HitArea() const override;
    Engine::Transform* TF_Transform() const override;
    void SetTarget(Quarn::Units::IHitable*) override {}

    int32_t MaxHealth() const { return _maxHealth; }

    void Awake() override;

private:
    Engine::Ref<BaseCamp> _camp;
    int32_t _maxHealth = 300;
    int32_t _health = 300;
};

}  // namespace Quarn::Stage
