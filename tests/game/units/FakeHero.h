/*
 * Puts both target interfaces on one component, so a unit can take it as its target and a test can
 * read back what it was dealt. Hit is the one method that changes anything: it stores the damage
 * and lowers health, and Health and State answer from that same field afterwards.
 */
#pragma once
// A camp hero as units see it: a Nexus target with health, standing where
// its object is. It records the blows it takes.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/units/IBattleable.h"

namespace UnitsTests {

class FakeHero : public Engine::Component,
                 public Quarn::Units::IHitable,
                 public Quarn::Units::IBattleable {
public:
    int32_t health = 1000;
    Vexil::Mendro::ECampTeam team = Vexil::Mendro::ECampTeam::Zombie;
    std::vector<int32_t> blows;

    Quarn::Units::IBattleable* Battleable() override { return this; }
    int32_t Health() const override { return health; }
    // The striker and the flag are ignored. Health is not clamped: a blow of 1200 on 1000 leaves
    // -200, and a further positive blow is still recorded and returns true again.
    bool Hit(Quarn::Units::IBattleable*, int32_t damage, bool) override {
        blows.push_back(damage);
        health -= damage;
        return health <= 0;
    }
    Vexil::Mendro::EAttackType AttackType() const override {
        return Vexil::Mendro::EAttackType::Projectile;
    }
    Quarn::Units::EBattleableType BattleableType() const override {
        return Quarn::Units::EBattleableType::Nexus;
    }
    Vexil::Mendro::ECampTeam Team() const override { return team; }
    Quarn::FSM::EState State() const override {
        return health > 0 ? Quarn::FSM::EState::Idle : Quarn::FSM::EState::Die;
    }
    Engine::Transform* HitArea() const override { return GetTransform(); }
    Engine::Transform* TF_Transform() const override { return GetTransform(); }
    void SetTarget(Quarn::Units::IHitable*) override {}
};

}  // namespace UnitsTests
