// What a blow does to a unit: the text it raises, criticals from the
// player's team's chance of the moment, the pending blow of a unit killed in
// mid-swing, two units killing each other in one blow, a failing handler in
// the death, and the health bar the pool hands out.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/units/ui/UnitHealthBar.h"
#include "tests/game/units/BattleTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::UnitInfoHelper;

// Both lists are shared by all units a test subscribes, so entries stand in the order of the
// blows, whichever unit took them. An index into texts and the same index into colors belong to
// one blow.
class HitTest : public BattleTest {
protected:
    // The texts and colours a unit's blows raise on it.
    std::vector<std::string>& Texts(StandardUnit* unit) {
        unit->UnitEvents.OnHitDamageFontEvent.Add(
            [this](Engine::Transform*, const std::string& text, Engine::Color color) {
                texts.push_back(text);
                colors.push_back(color);
            });
        return texts;
    }

    // Counts every despawn of the unit's current life.
    void CountDespawns(StandardUnit* unit, int& count) {
        // The counter is held by reference, so the caller's variable must live as long as the unit
        // can still despawn with this handler on it.
        unit->UnitEvents.OnDespawn.Add([&count](UnitBase*, EUnit) { ++count; });
    }

    std::vector<std::string> texts;
    std::vector<Engine::Color> colors;
};

TEST_F(HitTest, PlainBlowsShowTheirDamageRedOnHumansWhiteOnZombies) {
    StandardUnit* human = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* zombie = Place(EUnit::Walker, ECampTeam::Zombie, {1, 0});
    Texts(human);
    Texts(zombie);
    human->Hit(zombie, 4, false);
    zombie->Hit(human, 6, false);
    // The flag only changes the text and the colour here. The damage arrives final, so 7 is shown
    // and 7 is taken; the multiplying is done in Attack, before the blow.
    zombie->Hit(human, 7, true);
    EXPECT_EQ(texts, (std::vector<std::string>{"4", "6", "<size=18>Crit </size>7"}));
    EXPECT_EQ(colors[0], Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(colors[1], Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(colors[2], Engine::Color(1, 0.92156863f, 0.015686275f, 1));
    // A Walker starts with 25 and took 6 and 7.
    EXPECT_EQ(zombie->Health(), 25 - 13);
}

// The chance is read at every roll: a bonus gained in the stage counts from
// the next blow, and a chance of 0 is never a critical.
TEST_F(HitTest, CriticalBlowsFollowTheHumanTeamsChanceOfTheMoment) {
    StandardUnit* human = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* zombie = Place(EUnit::Walker, ECampTeam::Zombie, {0.5f, 0});
    zombie->PauseUnit();
    Texts(zombie);
    human->SetTarget(zombie);
    // Six blows of 0 cost no health, yet each raises a text that would carry the critical mark if
    // one were rolled. The zombie so keeps its 25 for the 10 and 6 that follow and lives through
    // both.
    for (int blow = 0; blow < 3; ++blow) {
        human->Attack(0);
        human->Attack(0);
    }
    // Raised after the unit was placed and had already struck, so a chance copied at spawn or at
    // the first blow would fail the test.
    UnitInfoHelper::PlayableUpgradeUnitStatus().UpgradeCriticalChance(100);
    UnitInfoHelper::PlayableUpgradeUnitStatus().UpgradeCriticalDamage(50);
    human->Attack(5);  // 5 × (1.5 + 0.5) = 10
    human->Attack(3);  // 3 × 2.0 = 6
    ASSERT_EQ(texts.size(), 8u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(texts[i], "0");
    EXPECT_EQ(texts[6], "<size=18>Crit </size>10");
    EXPECT_EQ(texts[7], "<size=18>Crit </size>6");
}

TEST_F(HitTest, ACriticalBlowRoundsHalfToEven) {
    StandardUnit* human = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* zombie = Place(EUnit::Walker, ECampTeam::Zombie, {0.5f, 0});
    zombie->PauseUnit();
    Texts(zombie);
    human->SetTarget(zombie);
    UnitInfoHelper::PlayableUpgradeUnitStatus().UpgradeCriticalChance(100);
    // The two ties pull in opposite directions: rounding half up would give 8 and 5, cutting off
    // the fraction 7 and 4. Only half to even gives 8 and 4.
    human->Attack(5);  // 7.5 gives 8
    human->Attack(3);  // 4.5 gives 4
    EXPECT_EQ(texts,
              (std::vector<std::string>{"<size=18>Crit </size>8", "<size=18>Crit </size>4"}));
}

TEST_F(HitTest, ZombiesNeverRollACritical) {
    StandardUnit* zombie = Place(EUnit::Walker, ECampTeam::Zombie, {0, 0});
    StandardUnit* human = Place(EUnit::Vagabond, ECampTeam::Human, {0.5f, 0});
    human->PauseUnit();
    Texts(human);
    // Both teams get a certain critical, so the test holds whichever team's status a zombie might
    // read. A critical would turn the 2 into a marked 3.
    UnitInfoHelper::PlayableUpgradeUnitStatus().UpgradeCriticalChance(100);
    UnitInfoHelper::EnemyUpgradeUnitStatus().UpgradeCriticalChance(100);
    zombie->SetTarget(human);
    zombie->Attack(2);
    EXPECT_EQ(texts, (std::vector<std::string>{"2"}));
}

TEST_F(HitTest, AUnitKilledInMidSwingStillLandsItsBlow) {
    StandardUnit* fighter = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* target = Place(EUnit::Walker, ECampTeam::Zombie, {0.5f, 0});
    StandardUnit* sniper = Place(EUnit::Thrower, ECampTeam::Zombie, {3, 0});
    target->PauseUnit();
    fighter->Hit(target, 0, false);
    Fight(fighter);
    // Stops as soon as the swing is under way, while its blow is still to come. If no swing starts
    // within 12 steps the test ends here.
    ASSERT_TRUE(StepUntil([&] { return fighter->IsAttacking(); }, 12));
    // The killing blow comes from a third unit, so the loss on the target can only be the
    // fighter's own.
    EXPECT_TRUE(fighter->Hit(sniper, 1000, false));
    // No step runs between the death and this check, so the pending blow of 6 must land inside the
    // Hit that kills the fighter.
    EXPECT_EQ(target->Health(), 25 - 6);
}

// A's blow kills B, whose pending blow kills A in turn: each dies, drops and
// despawns exactly once.
TEST_F(HitTest, TwoUnitsKillingEachOtherInOneBlowEachDespawnOnce) {
    StandardUnit* a = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* b = Place(EUnit::Walker, ECampTeam::Zombie, {0.5f, 0});
    a->Hit(b, 28, false);  // a has 2 left
    b->Hit(a, 24, false);  // b has 1 left
    a->SetTarget(b);
    b->SetTarget(a);
    // The attacking flag is what marks a blow as pending. Setting it by hand on both gives each a
    // blow to land on dying, without waiting for a swing.
    a->SetAttacking(true);
    b->SetAttacking(true);
    int aDespawns = 0;
    int bDespawns = 0;
    CountDespawns(a, aDespawns);
    CountDespawns(b, bDespawns);
    // Emptied just before the exchange, so that only the loot of these two deaths is counted.
    drops.clear();
    // Everything happens inside this one call: the 6 kills b, b's pending blow kills a, and a is
    // still marked as attacking a target already dead. The counts below show that this nesting
    // does not start either death a second time.
    a->Attack(6);
    EXPECT_EQ(aDespawns, 1);
    EXPECT_EQ(bDespawns, 1);
    EXPECT_EQ(drops.size(), 1u) << "the Zombie's coins, once";
    // The pointers can still be read after the deaths, because a despawned unit is switched off
    // and kept for its next life rather than destroyed.
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Pool().SpawnedUnits().empty());
    EXPECT_TRUE(Pool().TeamUnits(ECampTeam::Human).empty());
    EXPECT_TRUE(Pool().TeamUnits(ECampTeam::Zombie).empty());
    // A unit gives up its bar when it despawns; a pointer kept here could later reach a bar that
    // serves another unit.
    EXPECT_EQ(a->HealthBar(), nullptr);
    EXPECT_EQ(b->HealthBar(), nullptr);
}

TEST_F(HitTest, AHandlerFailingInTheDeathIsLoggedAndTheUnitStillGoesBack) {
    StandardUnit* killer = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* victim = Place(EUnit::Walker, ECampTeam::Zombie, {1, 0});
    // The return after the throw is never reached, but it gives the lambda the pointer result the
    // event expects; without it the type would be deduced as void.
    victim->UnitEvents.OnVFXEvent.Add([](Vexil::Mendro::EVFX, Engine::Vector3, bool) {
        throw std::runtime_error("no effect today");
        return static_cast<Engine::ParticleSystem*>(nullptr);
    });
    drops.clear();
    // The exception must stop inside the death: the striker still gets its true, and the despawn
    // and the loot still follow.
    EXPECT_TRUE(victim->Hit(killer, 1000, false));
    EXPECT_TRUE(Log().ContainsSubstring("the death effect failed: no effect today"));
    EXPECT_FALSE(victim->GetGameObject()->ActiveSelf());
    EXPECT_EQ(drops.size(), 1u) << "the loot after the failing effect";
    EXPECT_TRUE(Pool().TeamUnits(ECampTeam::Zombie).empty());
}

TEST_F(HitTest, TheFirstBlowBringsABarFromThePoolAndTheDespawnReturnsIt) {
    StandardUnit* zombie = Place(EUnit::Walker, ECampTeam::Zombie, {0, 0});
    StandardUnit* human = Place(EUnit::Vagabond, ECampTeam::Human, {2, 0});
    zombie->Hit(human, 5, false);
    Quarn::Units::UnitHealthBar* bar = zombie->HealthBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetTransform()->Parent(), Pool().Canvas()->GetTransform());
    // 25 - 5 leaves 20 of 25. No step has run, so the front fill has to be set by the blow itself.
    EXPECT_FLOAT_EQ(bar->FrontFill()->fillAmount, 20.0f / 25.0f);
    EXPECT_EQ(bar->FrontFill()->color, Engine::Color(1, 0, 0, 1));
    zombie->Hit(human, 5, false);
    EXPECT_EQ(zombie->HealthBar(), bar) << "one bar per unit";
    EXPECT_FLOAT_EQ(bar->FrontFill()->fillAmount, 15.0f / 25.0f);
    // More than the 15 left, so the unit dies and its bar is hidden and back under the pool's root
    // before Hit returns.
    zombie->Hit(human, 100, false);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->GetTransform()->Parent(), Pool().PoolRoot());
    StandardUnit* other = Place(EUnit::Walker, ECampTeam::Zombie, {4, 0});
    // Now a human is struck, after a bar has served a zombie. Whichever bar the pool gives out, it
    // must be coloured for its new owner and not keep the red.
    human->Hit(other, 1, false);
    ASSERT_NE(human->HealthBar(), nullptr);
    EXPECT_EQ(human->HealthBar()->FrontFill()->color, Engine::Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace UnitsTests

namespace UnitsTests {
namespace {

// Start-up could not pool the bars: units fight on without one.
class HitWithoutBarsTest : public HitTest {
public:
    // Set in the constructor because gtest builds the fixture before it calls SetUp; the key has
    // to be gone by the time the pool is filled.
    HitWithoutBarsTest() { removedKeys = {"UnitHealthBar"}; }
};

TEST_F(HitWithoutBarsTest, AMissingBarTemplateOnlyLosesTheBars) {
    // Logged while the fixture was set up, before any unit was struck.
    EXPECT_TRUE(Log().ContainsSubstring("PoolManager: 'UnitHealthBar' could not be pooled"));
    StandardUnit* zombie = Place(EUnit::Walker, ECampTeam::Zombie, {0, 0});
    StandardUnit* human = Place(EUnit::Vagabond, ECampTeam::Human, {2, 0});
    // Damage and result do not depend on the bar: 25 - 5 leaves 20, and the blow reports no death.
    EXPECT_FALSE(zombie->Hit(human, 5, false));
    EXPECT_EQ(zombie->HealthBar(), nullptr);
    EXPECT_EQ(zombie->Health(), 20);
    // The death must also get through with no bar to hand back.
    EXPECT_TRUE(zombie->Hit(human, 50, false));
    EXPECT_FALSE(zombie->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace UnitsTests
