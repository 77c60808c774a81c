// What the game's seven abilities do: the shield's share of blocked
// projectile blows, the head shot, the area blow around the target, the
// double attack that never chains, the knockback and the sneak; and how
// the factory treats rows it cannot build.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "game/units/UnitModel.h"
#include "game/units/ability/Abilities.h"
#include "game/units/ability/AbilityFactory.h"
#include "tests/game/units/CombatTest.h"
#include "tests/game/units/FakeHero.h"

namespace UnitsTests {
namespace {

using Quarn::Units::Ability;
using Quarn::Units::AbilityFactory;
using Vexil::Mendro::EAbility;
using Vexil::Mendro::UnitAbilityData;

UnitAbilityData Row(EAbility kind, std::vector<float> values, int32_t id = 800) {
    UnitAbilityData row;
    row.ID = id;
    row.EAbility = kind;
    row.value = std::move(values);
    return row;
}

class AbilityEffectTest : public CombatTest {
protected:
    size_t Texts(StandardUnit* unit, const std::string& text) {
        size_t n = 0;
        for (const Blow& b : blows[unit])
            n += b.text == text ? 1 : 0;
        return n;
    }
};

// Walker_Bucket's shield blocks 0.3 of the blows of Projectile attackers,
// and no blow of a Melee or Immediately one.
TEST_F(AbilityEffectTest, AShieldBlocksThreeTenthsOfProjectileBlowsAndNoOthers) {
    Engine::Random::InitState(1);
    StandardUnit* bucket = Put(EUnit::Walker_Bucket, ECampTeam::Zombie, {0, 0});
    StandardUnit* slinger = Put(EUnit::Slinger, ECampTeam::Human, {3.0f, 0});
    StandardUnit* vagabond = Put(EUnit::Vagabond, ECampTeam::Human, {-3.0f, 0});
    StandardUnit* cop = Put(EUnit::Cop, ECampTeam::Human, {0, 3.0f});
    const int blowsTried = 10000;
    for (int i = 0; i < blowsTried; ++i)
        bucket->Hit(slinger, 0, false);
    double share = static_cast<double>(Texts(bucket, "block")) / blowsTried;
    EXPECT_NEAR(share, 0.3, 0.01);
    blows.clear();
    for (int i = 0; i < 200; ++i) {
        bucket->Hit(vagabond, 0, false);
        bucket->Hit(cop, 0, false);
    }
    EXPECT_EQ(Texts(bucket, "block"), 0u);
}

TEST_F(AbilityEffectTest, AHeadShotOfOneKillsAUnitOutrightAndNeverTouchesAHero) {
    StandardUnit* shooter = Put(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    shooter->AddAbility(Row(EAbility::HeadShot, {1.0f}));
    StandardUnit* heavy = Put(EUnit::Heavy, ECampTeam::Zombie, {0.5f, 0}, EClass::Elite);
    shooter->SetTarget(heavy);
    shooter->AttackAbility();
    ASSERT_EQ(BlowsOn(heavy), 1u);
    EXPECT_EQ(blows[heavy][0].text, "360");
    EXPECT_EQ(heavy->Health(), 0);

    auto* hero = FromJson(R"({"name": "Hero"})")->AddComponent<FakeHero>();
    hero->GetGameObject()->SetActive(true);
    shooter->SetTarget(hero);
    shooter->AttackAbility();
    EXPECT_TRUE(hero->blows.empty());
}

// 15 damage, radius 2, half: every other enemy within 2 of the target
// takes R(7.5) = 8; the target and the carrier's team take nothing.
TEST_F(AbilityEffectTest, AnAreaBlowStrikesTheOtherEnemiesAroundTheTargetOnce) {
    StandardUnit* cop = Put(EUnit::Cop, ECampTeam::Human, {-4.0f, 0});
    cop->AddAbility(Row(EAbility::AreaDamage, {2.0f, 0.5f}));
    StandardUnit* target = Put(EUnit::Walker, ECampTeam::Zombie, {0, 0});
    StandardUnit* near = Put(EUnit::Walker, ECampTeam::Zombie, {1.5f, 0});
    auto* extra = near->GetGameObject()->AddComponent<Engine::BoxCollider2D>();
    extra->isTrigger = true;
    StandardUnit* far = Put(EUnit::Walker, ECampTeam::Zombie, {0, 8.0f});
    StandardUnit* friendUnit = Put(EUnit::Vagabond, ECampTeam::Human, {0.5f, 0.5f});
    Engine::Physics2D::SyncTransforms();
    cop->SetTarget(target);
    cop->AttackAbility();
    EXPECT_EQ(BlowsOn(target), 0u);
    ASSERT_EQ(BlowsOn(near), 1u);
    EXPECT_EQ(blows[near][0].text, "8");
    EXPECT_EQ(BlowsOn(far), 0u);
    EXPECT_EQ(BlowsOn(friendUnit), 0u);
}

// With a chance of 1 every regular blow is followed by one more at the
// "double_attack" swing's sink, and the extra blow brings no third.
TEST_F(AbilityEffectTest, ADoubleAttackOfOneAddsOneBlowPerSwingAndNeverChains) {
    StandardUnit* boxer = Put(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    boxer->AddAbility(Row(EAbility::DoubleAttack, {1.0f}));
    StandardUnit* heavy = Put(EUnit::Heavy, ECampTeam::Zombie, {0.5f, 0});
    Fight(boxer);
    ASSERT_TRUE(StepUntil([&] { return BlowsOn(heavy) > 0; }, 60));
    StepFor(1.0);
    EXPECT_EQ(BlowsOn(heavy), 2u);
}

TEST_F(AbilityEffectTest, AChargePushesTheTargetAwayByMoveSpeedTimesForce) {
    StandardUnit* charger = Put(EUnit::Construction_Worker, ECampTeam::Human, {0, 0});
    StandardUnit* target = Put(EUnit::Walker, ECampTeam::Zombie, {0.6f, 0});
    target->ChangeState(EState::Move);
    Engine::Vector3 area = target->HitArea()->Position();
    float towardX = area.Normalized().x;
    charger->SetTarget(target);
    charger->AttackAbility();
    EXPECT_TRUE(target->IsKnockedBack());
    StepFor(0.5);
    // Knockback 2: move speed × 2.0 along the way from the charger to the
    // target's hit area, of which the push keeps the x.
    float pushed = target->GetTransform()->Position().x - 0.6f;
    EXPECT_NEAR(pushed, charger->Status()->MoveSpeed() * 2.0f * towardX, 0.05f);
}

TEST_F(AbilityEffectTest, ASneakUnitIsSeeThroughAndUnnoticedFromItsSpawn) {
    StandardUnit* zombling = Put(EUnit::Zombling, ECampTeam::Zombie, {0, 0});
    EXPECT_FALSE(zombling->Collider()->IsActiveAndEnabled());
    ASSERT_NE(zombling->Model(), nullptr);
    StandardUnit* vagabond = Put(EUnit::Vagabond, ECampTeam::Human, {0.5f, 0});
    Fight(vagabond);
    StepFor(0.5);
    for (Quarn::Units::IBattleable* known : vagabond->TargetUnits()) {
        EXPECT_NE(known, static_cast<Quarn::Units::IBattleable*>(zombling));
    }
}

// Rows the factory cannot build reach no unit: the kinds without an
// ability, and a row with fewer values than its builder reads.
TEST_F(AbilityEffectTest, RowsTheFactoryCannotBuildAreReportedAndLeftOut) {
    Ability set;
    for (EAbility kind : {EAbility::OneTimeTrap, EAbility::GroundDot, EAbility::RadiusDamage,
                          EAbility::DeathKnockback, EAbility::DeathRadiusDamage}) {
        EXPECT_EQ(AbilityFactory::AddAbility(set, Row(kind, {1.0f})), nullptr);
        std::string name = Vexil::Util::DataControl::EnumText(kind);
        EXPECT_EQ(LinesWith("EAbility " + name + " is not defined in the abilities dictionary."),
                  1u)
            << name;
    }
    EXPECT_EQ(AbilityFactory::AddAbility(set, Row(EAbility::Knockback, {0.5f})), nullptr);
    EXPECT_EQ(LinesWith("has 1 values where 2 are needed"), 1u);
    EXPECT_EQ(AbilityFactory::AddAbility(set, Row(EAbility::Shield, {})), nullptr);
    EXPECT_TRUE(set.Empty());
    EXPECT_NE(AbilityFactory::AddAbility(set, Row(EAbility::Sneak, {1.0f})), nullptr);
    EXPECT_EQ(set.SpawnAbility().size(), 1u);
}

}  // namespace
}  // namespace UnitsTests
