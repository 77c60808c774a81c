#pragma once
// Units of the game's templates fighting on an empty field at 60 frames a
// second: each blow a unit takes is recorded with the time it landed, from
// the damage text every blow raises.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/IAttackable.h"
#include "tests/game/units/BattleTest.h"

namespace UnitsTests {

struct Blow {
    double time;
    std::string text;
};

class CombatTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        UseFrameRate(60);
    }

    // Placed, recorded, and its colliders where it stands.
    StandardUnit* Put(EUnit kind, ECampTeam team, Engine::Vector2 at,
                      EClass unitClass = EClass::Normal) {
        StandardUnit* unit = Place(kind, team, at, unitClass);
        if (unit == nullptr)
            return nullptr;
        unit->UnitEvents.OnHitDamageFontEvent.Add(
            [this, unit](Engine::Transform*, const std::string& text, Engine::Color) {
                blows[unit].push_back({Engine::Time::TimeAsDouble(), text});
            });
        Engine::Physics2D::SyncTransforms();
        return unit;
    }

    static void Strike(StandardUnit* owner, StandardUnit* target, int32_t damage = 1,
                       Quarn::Units::AttackParameter* parameter = nullptr) {
        owner->Attackable()->ExecuteAttack(
            owner, target, parameter ? parameter : owner->AttackParam(), damage, false);
    }

    size_t BlowsOn(StandardUnit* unit) { return blows[unit].size(); }

    // Steps until the time has passed.
    void StepFor(double seconds) {
        double end = Engine::Time::TimeAsDouble() + seconds;
        while (Engine::Time::TimeAsDouble() < end - 1e-6)
            Step();
    }

    std::map<StandardUnit*, std::vector<Blow>> blows;
};

}  // namespace UnitsTests
