// Throwers and their projectiles, ground areas and the flame sweep: the
// queue of three, the first enemy touched, the team of the current spawn,
// area ticks only on who is inside and alive in the life it came in with,
// and the flame's stay time.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/units/GizmoRenderer.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/fsm/AreaDotAttackState.h"
#include "game/units/kinds/AreaDotUnit.h"
#include "game/units/kinds/BasicThrowUnit.h"
#include "game/units/kinds/GroundPlacementUnit.h"
#include "presentation/vfx/VFXManager.h"
#include "tests/game/units/CombatTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::AreaDotUnit;
using Quarn::Units::BasicThrowUnit;
using Quarn::Units::GroundPlacementUnit;

class ProjectileTest : public CombatTest {
protected:
    template <class K>
    K* PutKind(EUnit kind, ECampTeam team, Engine::Vector2 at, EClass unitClass = EClass::Normal) {
        auto* unit = dynamic_cast<K*>(Put(kind, team, at, unitClass));
        EXPECT_NE(unit, nullptr);
        return unit;
    }
};

TEST_F(ProjectileTest, AThrowerHoldsOneAndTheFourthQuickAttackFindsTheQueueEmpty) {
    auto* slinger = PutKind<BasicThrowUnit>(EUnit::Slinger, ECampTeam::Human, {0, 0});
    StandardUnit* target = Put(EUnit::Walker, ECampTeam::Zombie, {4.0f, 10.0f}, EClass::Elite);
    ASSERT_NE(slinger->InHand(), nullptr);
    EXPECT_EQ(slinger->Queued(), 2u);
    for (int i = 0; i < 3; ++i)
        Strike(slinger, target, 5);
    EXPECT_EQ(slinger->InHand(), nullptr);
    EXPECT_EQ(slinger->Queued(), 0u);
    Strike(slinger, target, 5);
    StepFor(3.0);
    EXPECT_EQ(BlowsOn(target), 3u) << "three projectiles, three blows";
    // Each came back once: two queued and one reloaded into hand.
    EXPECT_NE(slinger->InHand(), nullptr);
    EXPECT_EQ(slinger->Queued(), 2u);
}

// The first enemy touched takes the thrower's attack damage; the target
// then takes no arrival blow, and a second enemy on the way nothing.
TEST_F(ProjectileTest, AProjectileStrikesTheFirstEnemyTouchedAndThenNoArrivalBlow) {
    auto* slinger = PutKind<BasicThrowUnit>(EUnit::Slinger, ECampTeam::Human, {0, 0});
    StandardUnit* first = Put(EUnit::Walker, ECampTeam::Zombie, {4.0f, 0}, EClass::Elite);
    StandardUnit* second = Put(EUnit::Walker, ECampTeam::Zombie, {6.0f, 0}, EClass::Elite);
    StandardUnit* target = Put(EUnit::Walker, ECampTeam::Zombie, {9.0f, 0}, EClass::Elite);
    Strike(slinger, target, 99);
    StepFor(2.0);
    ASSERT_EQ(BlowsOn(first), 1u);
    EXPECT_EQ(blows[first][0].text, "5");
    EXPECT_EQ(BlowsOn(second), 0u);
    EXPECT_EQ(BlowsOn(target), 0u);
    EXPECT_EQ(slinger->Queued() + (slinger->InHand() ? 1u : 0u), 3u);
}

TEST_F(ProjectileTest, AProjectileLandsWhereTheTargetStoodAndStillStrikesIt) {
    auto* bow = PutKind<BasicThrowUnit>(EUnit::Bow_Hunter, ECampTeam::Human, {0, 0});
    StandardUnit* target = Put(EUnit::Walker, ECampTeam::Zombie, {0, 12.0f}, EClass::Elite);
    Strike(bow, target, 7);
    Step();
    target->GetTransform()->SetPosition(Engine::Vector3(-20.0f, 12.0f, 0));
    StepFor(2.0);
    ASSERT_EQ(BlowsOn(target), 1u);
    EXPECT_EQ(blows[target][0].text, "7");
}

// Pooled once, a thrower's projectiles must follow the team each spawn
// gives it: as a Zombie it strikes Humans, and its own side never.
TEST_F(ProjectileTest, AProjectileComparesWithTheTeamOfItsThrowersCurrentSpawn) {
    auto* thrower = PutKind<BasicThrowUnit>(EUnit::Slinger, ECampTeam::Human, {0, 0});
    thrower->Despawn();
    thrower->GetGameObject()->SetActive(true);
    ASSERT_TRUE(thrower->Spawn(ECampTeam::Zombie, EClass::Normal, {0, 0}, {0, 0, 0}));
    StandardUnit* zombie = Put(EUnit::Walker, ECampTeam::Zombie, {4.0f, 0}, EClass::Elite);
    StandardUnit* human = Put(EUnit::Vagabond, ECampTeam::Human, {9.0f, 0});
    Strike(thrower, human, 5);
    StepFor(2.0);
    EXPECT_EQ(BlowsOn(zombie), 0u);
    EXPECT_EQ(BlowsOn(human), 1u);
}

// A thrower whose projectile ends its flight applies its attack abilities:
// the Bartender's slow halves its target's speed for 2 s.
TEST_F(ProjectileTest, ABartendersSlowHalvesItsTargetsSpeedForTwoSeconds) {
    auto* bartender = PutKind<BasicThrowUnit>(EUnit::Bartender, ECampTeam::Human, {0, 0});
    StandardUnit* target = Put(EUnit::Walker, ECampTeam::Zombie, {0, 12.0f}, EClass::Elite);
    float speed = target->Agent().Speed();
    bartender->SetTarget(target);
    Strike(bartender, target, 9);
    // The slow comes at the end of the flight, after a blow on contact.
    ASSERT_TRUE(StepUntil([&] { return target->IsSlowed(); }, 120));
    EXPECT_EQ(BlowsOn(target), 1u);
    EXPECT_FLOAT_EQ(target->Agent().Speed(), speed * 0.5f);
    StepFor(1.9);
    EXPECT_FLOAT_EQ(target->Agent().Speed(), speed * 0.5f);
    StepFor(0.2);
    EXPECT_FLOAT_EQ(target->Agent().Speed(), speed);
}

TEST_F(ProjectileTest, AThrowerWithoutProjectilesLogsOnceAndNeverThrows) {
    Generate(EUnit::Slinger);
    auto* slinger = PutKind<BasicThrowUnit>(EUnit::Slinger, ECampTeam::Human, {0, 0});
    StandardUnit* target = Put(EUnit::Walker, ECampTeam::Zombie, {3.0f, 0});
    // A template without projectiles, as a broken one would be.
    Engine::GameObject* made =
        FromJson(R"({"name": "Bare", "components": [{"type": "BasicThrowUnit",
        "fields": {"_unit": "Slinger", "_attackType": "Projectile"}}]})");
    auto* bare = made->GetComponent<BasicThrowUnit>();
    ASSERT_NE(bare, nullptr);
    made->SetActive(true);
    ASSERT_TRUE(bare->Spawn(ECampTeam::Human, EClass::Normal, {0, 2.0f}, {0, 2.0f, 0}));
    EXPECT_EQ(LinesWith("has no projectiles and will never throw"), 1u);
    Strike(bare, target, 5);
    Strike(bare, target, 5);
    StepFor(1.0);
    EXPECT_EQ(BlowsOn(target), 0u);
    EXPECT_EQ(LinesWith("has no projectiles and will never throw"), 1u);
    (void)slinger;
}

class AreaTest : public ProjectileTest {
protected:
    // Throws and waits until the area has opened.
    void Throw(GroundPlacementUnit* thrower, StandardUnit* target) {
        Strike(thrower, target, 1);
        ASSERT_TRUE(StepUntil(
            [&] {
                for (const auto& p : thrower->ProjectTiles()) {
                    if (p.Get() && p.Get()->IsAreaActive())
                        return true;
                }
                return false;
            },
            240));
    }
};

// Molotov: 18 on coming inside and every 0.5 s while the 3 s area lasts.
TEST_F(AreaTest, AUnitStandingInTheAreaTakesATickAtOnceAndEveryHitDelay) {
    auto* molotov = PutKind<GroundPlacementUnit>(EUnit::Molotov, ECampTeam::Human, {0, 0});
    StandardUnit* heavy = Put(EUnit::Heavy, ECampTeam::Zombie, {3.0f, 0}, EClass::Elite);
    Throw(molotov, heavy);
    StepFor(4.0);
    const auto& taken = blows[heavy];
    ASSERT_EQ(taken.size(), 6u);
    for (size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i].text, "18");
        if (i > 0) {
            EXPECT_NEAR(taken[i].time - taken[i - 1].time, 0.5, 1.5 / 60.0);
        }
    }
    EXPECT_EQ(heavy->Health(), 360 - 6 * 18);
    EXPECT_EQ(molotov->Queued() + (molotov->InHand() ? 1u : 0u), 3u) << "the area came back";
}

TEST_F(AreaTest, AUnitThatDiesInTheAreaTakesNoFurtherTicksAndOneThatWalksOutStops) {
    auto* molotov = PutKind<GroundPlacementUnit>(EUnit::Molotov, ECampTeam::Human, {0, 0});
    StandardUnit* walker = Put(EUnit::Walker, ECampTeam::Zombie, {3.0f, 0});
    StandardUnit* leaver = Put(EUnit::Heavy, ECampTeam::Zombie, {3.3f, 0.2f}, EClass::Elite);
    Throw(molotov, walker);
    StepFor(0.75);
    EXPECT_EQ(BlowsOn(walker), 2u) << "25 health: dead at the second tick";
    size_t before = BlowsOn(leaver);
    EXPECT_EQ(before, 2u);
    leaver->GetTransform()->SetPosition(Engine::Vector3(3.3f, 6.0f, 0));
    StepFor(2.0);
    EXPECT_EQ(BlowsOn(walker), 2u);
    EXPECT_LE(BlowsOn(leaver), before + 1) << "at most the tick under way when it left";
}

// However many colliders a unit carries, it runs one damage loop.
TEST_F(AreaTest, AUnitWithTwoCollidersRunsOneDamageLoop) {
    auto* molotov = PutKind<GroundPlacementUnit>(EUnit::Molotov, ECampTeam::Human, {0, 0});
    StandardUnit* heavy = Put(EUnit::Heavy, ECampTeam::Zombie, {3.0f, 0}, EClass::Elite);
    auto* extra = heavy->GetGameObject()->AddComponent<Engine::BoxCollider2D>();
    extra->isTrigger = true;
    Throw(molotov, heavy);
    StepFor(1.2);
    EXPECT_EQ(BlowsOn(heavy), 3u);
}

TEST_F(AreaTest, AnAreaLaidByAThrowerThatDiedStillBurnsItsFullTime) {
    auto* molotov = PutKind<GroundPlacementUnit>(EUnit::Molotov, ECampTeam::Human, {0, 0});
    StandardUnit* heavy = Put(EUnit::Heavy, ECampTeam::Zombie, {3.0f, 0}, EClass::Elite);
    Throw(molotov, heavy);
    molotov->Despawn();
    StepFor(4.0);
    EXPECT_EQ(BlowsOn(heavy), 6u);
}

class FlameTest : public ProjectileTest {};

// The Pyromaniac sweeps its box every 0.5 s for its 2 s stay, though its
// target stays alive and in range, then waits its attack delay.
TEST_F(FlameTest, AFlameAttackEndsAfterItsStayTimeAndTheNextWaitsTheDelay) {
    // As a stage does at its load: the effect's pool exists before the
    // first unit asks for it.
    Quarn::FX::VFXManager::Instance().InstantiateVFX(Vexil::Mendro::EVFX::FlameThrower);
    auto* pyro = PutKind<AreaDotUnit>(EUnit::Pyromaniac, ECampTeam::Human, {0, 0});
    StandardUnit* heavy = Put(EUnit::Heavy, ECampTeam::Zombie, {1.5f, 0}, EClass::Elite);
    Fight(pyro);
    ASSERT_TRUE(StepUntil([&] { return BlowsOn(heavy) > 0; }, 120));
    double first = blows[heavy][0].time;
    EXPECT_NE(pyro->ProjectTileVFX(), nullptr) << "the flame is kept for the unit's life";
    // The template's guide component shares the sweep's box record.
    auto* guide = pyro->GetGameObject()->GetComponent<Quarn::Units::GizmoRenderer>();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->Data, pyro->MultiAttackParam()->Gizmo);
    EXPECT_FLOAT_EQ(guide->Data->Size.x, pyro->AttackCollider()->size.x * 1.5f);
    EXPECT_FLOAT_EQ(guide->Data->OffsetPosition.x,
                    pyro->GetGameObject()->GetTransform()->Position().x);
    StepFor(2.2);
    size_t inFirstAttack = BlowsOn(heavy);
    EXPECT_GE(inFirstAttack, 4u);
    EXPECT_LE(inFirstAttack, 5u);
    for (const Blow& b : blows[heavy])
        EXPECT_EQ(b.text, "8");
    StepFor(0.6);
    EXPECT_EQ(BlowsOn(heavy), inFirstAttack) << "the attack delay of 1 s runs";
    ASSERT_TRUE(StepUntil([&] { return BlowsOn(heavy) > inFirstAttack; }, 180));
    EXPECT_GT(blows[heavy][inFirstAttack].time - first, 2.0 + 1.0);
}

TEST_F(FlameTest, AFlameUnitDespawnedInMidAttackStopsItsSweepInThisAndLaterLives) {
    auto* pyro = PutKind<AreaDotUnit>(EUnit::Pyromaniac, ECampTeam::Human, {0, 0});
    StandardUnit* heavy = Put(EUnit::Heavy, ECampTeam::Zombie, {1.5f, 0}, EClass::Elite);
    Fight(pyro);
    ASSERT_TRUE(StepUntil([&] { return BlowsOn(heavy) > 0; }, 120));
    pyro->Despawn();
    size_t before = BlowsOn(heavy);
    StepFor(1.5);
    EXPECT_EQ(BlowsOn(heavy), before);
    EXPECT_EQ(pyro->ProjectTileVFX(), nullptr);
    pyro->GetGameObject()->SetActive(true);
    ASSERT_TRUE(pyro->Spawn(ECampTeam::Human, EClass::Normal, {0, 8.0f}, {0, 8.0f, 0}));
    StepFor(1.0);
    EXPECT_EQ(BlowsOn(heavy), before);
}

}  // namespace
}  // namespace UnitsTests
