// A unit from spawn to despawn: stats from its row and its team's bonuses,
// the sensing box, the lists of the pool, a refused spawn, death inside the
// killing hit with its loot, and the pool serving the same object again.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "game/units/UnitAgent.h"
#include "game/units/UnitModel.h"
#include "tests/game/units/BattleTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::UnitInfoHelper;

class UnitLifeTest : public BattleTest {
protected:
    // True for exactly one entry, so a unit listed twice fails the check just as a missing one
    // does.
    static bool Listed(const std::vector<UnitBase*>& list, const UnitBase* unit) {
        return std::count(list.begin(), list.end(), unit) == 1;
    }
};

// Bonuses are percentages set before either unit is placed, and each unit takes its own side's
// only. The walker gains health and coins but keeps damage 4 although the Human side has +50, and
// the vagabond keeps 30 hp although the enemy side has +50.
TEST_F(UnitLifeTest, StatsComeFromTheRowAndTheTeamsBonusesAtSpawn) {
    UnitInfoHelper::EnemyUpgradeUnitStatus().UpgradeHealth(50);
    UnitInfoHelper::EnemyUpgradeUnitStatus().UpgradeCoin(50);
    UnitInfoHelper::PlayableUpgradeUnitStatus().UpgradeDamage(50);
    UnitInfoHelper::PlayableUpgradeUnitStatus().UpgradeCoin(50);
    StandardUnit* walker = Place(EUnit::Walker, ECampTeam::Zombie, {0, 0});     // 25 hp, 4, coin 3
    StandardUnit* vagabond = Place(EUnit::Vagabond, ECampTeam::Human, {5, 0});  // 30 hp, 6
    // 25 × 1.5 = 37.5 gives 38, while 4.5 coins below give 4: a half goes to the even neighbour,
    // not always up.
    EXPECT_EQ(walker->Status()->MaxHealth(), 38);
    EXPECT_EQ(walker->Status()->AttackDamage(), 4);
    EXPECT_EQ(walker->Status()->DropCoin(), 4) << "3 × 1.5 = 4.5 rounds to 4";
    EXPECT_EQ(vagabond->Status()->MaxHealth(), 30);
    // 6 × 1.5 = 9, with no rounding involved.
    EXPECT_EQ(vagabond->Status()->AttackDamage(), 9);
    // The Human side's coin bonus of 50 is set above, so this also shows that the bonus creates no
    // drop.
    EXPECT_EQ(vagabond->Status()->DropCoin(), 0) << "Humans drop nothing";
    EXPECT_FLOAT_EQ(vagabond->Agent().Speed(), 1.2f);
    EXPECT_EQ(vagabond->Status()->AttackType(), Vexil::Mendro::EVFX::Basic_Hit);
}

TEST_F(UnitLifeTest, TheSensingBoxIsFiveRangesWideAndSevenHighInWorldUnits) {
    StandardUnit* normal = Place(EUnit::Walker, ECampTeam::Zombie, {0, 0});
    StandardUnit* elite = Place(EUnit::Walker, ECampTeam::Zombie, {3, 0}, EClass::Elite);
    EXPECT_EQ(normal->GetTransform()->LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(elite->GetTransform()->LocalScale(), UnitBase::ELITE_SCALE);
    for (StandardUnit* unit : {normal, elite}) {
        Engine::Vector2 size = unit->Collider()->size;
        Engine::Vector3 scale = unit->GetTransform()->LossyScale();
        // The collider's size is local, so it is multiplied by the world scale before comparing.
        // With a range of 0.8 the box must come to 4 × 7 for both classes; an elite's own scale
        // has to be divided out of its collider, or its sensing area would change with its looks.
        EXPECT_NEAR(size.x * scale.x, 5 * 0.8f, 1e-5f);
        EXPECT_NEAR(size.y * scale.y, 7.0f, 1e-5f);
        EXPECT_TRUE(unit->Collider()->Enabled());
    }
}

TEST_F(UnitLifeTest, ASpawnedUnitIsListedOnceForItsSideAndDeathTakesItOffBothLists) {
    StandardUnit* walker = Place(EUnit::Walker, ECampTeam::Zombie, {0, 0});
    StandardUnit* vagabond = Place(EUnit::Vagabond, ECampTeam::Human, {1, 0});
    EXPECT_TRUE(Listed(Pool().SpawnedUnits(), walker));
    EXPECT_TRUE(Listed(Pool().TeamUnits(ECampTeam::Zombie), walker));
    EXPECT_TRUE(Listed(Pool().TeamUnits(ECampTeam::Human), vagabond));
    // Counted while the walker is out on the field, so its return must add exactly one.
    size_t idle = Pool().IdleUnits(EUnit::Walker);
    // 1000 damage against 25 hp kills at once. No frame is stepped between this call and the
    // checks below, so the state, both lists and the pool must be settled before Hit returns.
    EXPECT_TRUE(walker->Hit(vagabond, 1000, false));
    EXPECT_FALSE(walker->GetGameObject()->ActiveSelf()) << "back in its pool within the hit";
    // The object is only deactivated, not destroyed, so the pointer stays usable and still shows
    // the state of the life that ended.
    EXPECT_EQ(walker->State(), EState::Die);
    EXPECT_EQ(Pool().IdleUnits(EUnit::Walker), idle + 1);
    EXPECT_FALSE(Listed(Pool().SpawnedUnits(), walker));
    EXPECT_FALSE(Listed(Pool().TeamUnits(ECampTeam::Zombie), walker));
    EXPECT_FALSE(walker->Hit(vagabond, 5, false)) << "a dead unit takes nothing";
}

TEST_F(UnitLifeTest, AKindAndClassWithoutRowGoesBackToThePoolNamed) {
    Generate(EUnit::Vagabond);
    // Taken before SpawnUnitAI removes a unit, so the refused one must bring the count back to
    // this same number.
    size_t idle = Pool().IdleUnits(EUnit::Vagabond);
    // Spawning has two steps: the pool hands out an object, then Spawn looks up the row and sets
    // the unit up. Only the second step can find that the class has no row.
    StandardUnit* unit = Pool().SpawnUnitAI(EUnit::Vagabond, {0, 0});
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->Spawn(ECampTeam::Human, EClass::Boss, {0, 0}, {0, 0, 0}));
    EXPECT_TRUE(Log().ContainsSubstring("(Vagabond) has no Boss row in the unit table"));
    EXPECT_FALSE(unit->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Pool().IdleUnits(EUnit::Vagabond), idle);
    // A refused unit must not stay on a list, where other code would meet it as a living one.
    EXPECT_TRUE(Pool().SpawnedUnits().empty());
    EXPECT_TRUE(Pool().TeamUnits(ECampTeam::Human).empty());
    // The same object serves again with one handler per event.
    StandardUnit* again = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    // Handlers left behind by the refused attempt would add to those of this spawn and make the
    // count 2.
    EXPECT_EQ(again->UnitEvents.OnSpawnEvent.Count(), 1u);
    EXPECT_EQ(again->UnitEvents.OnHealthBar.Count(), 1u);
}

struct LootCase {
    const char* name;
    ECampTeam team;
    EClass unitClass;
    // The drops in the order they must fall; empty when the victim leaves nothing.
    std::vector<std::pair<ECurrency, int>> expected;
};

class UnitLootTest : public UnitLifeTest, public ::testing::WithParamInterface<LootCase> {};

TEST_P(UnitLootTest, ZombiesDropCoinsAndAnEliteTenDiamondsFirst) {
    StandardUnit* killer = Place(EUnit::Vagabond, ECampTeam::Human, {9, 0});
    StandardUnit* victim = Place(EUnit::Walker, GetParam().team, {0, 0}, GetParam().unitClass);
    // The killer has to come from the other side, so a Human victim gets a walker in place of the
    // vagabond.
    if (GetParam().team == ECampTeam::Human)
        killer = Place(EUnit::Walker, ECampTeam::Zombie, {9, 0});
    // Cleared right before the hit, so that only what this death drops is compared.
    drops.clear();
    ASSERT_TRUE(victim->Hit(killer, 10000, false));
    std::vector<std::pair<ECurrency, int>> got;
    for (const Drop& drop : drops)
        got.emplace_back(drop.currency, drop.amount);
    // Comparing whole vectors checks order and number too: an elite's diamonds must come before
    // its coins, and an extra drop fails.
    EXPECT_EQ(got, GetParam().expected);
}

// No coin bonus is set here, so the amounts are the plain ones: 3 coins for a normal walker, 9 for
// an elite. The case names become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Deaths, UnitLootTest,
    ::testing::Values(
        LootCase{"NormalZombie", ECampTeam::Zombie, EClass::Normal, {{ECurrency::Coin, 3}}},
        LootCase{"EliteZombie",
                 ECampTeam::Zombie,
                 EClass::Elite,
                 {{ECurrency::Diamond, 10}, {ECurrency::Coin, 9}}},
        LootCase{"Human", ECampTeam::Human, EClass::Normal, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The pool serves the same objects stage after stage; each life must carry
// exactly the handlers of its own spawn.
TEST_F(UnitLifeTest, TenLivesOfOneObjectEachHoldOneHandlerPerEvent) {
    Generate(EUnit::Walker);
    StandardUnit* killer = Place(EUnit::Vagabond, ECampTeam::Human, {9, 0});
    std::vector<StandardUnit*> lives;
    for (int life = 0; life < 10; ++life) {
        // Emptied for each life, so the size checked below counts the drops of one death alone.
        drops.clear();
        StandardUnit* walker = Place(EUnit::Walker, ECampTeam::Zombie, {0, 0});
        lives.push_back(walker);
        const auto& events = walker->UnitEvents;
        EXPECT_EQ(events.OnHealthBar.Count(), 1u);
        EXPECT_EQ(events.OnVFXEvent.Count(), 1u);
        EXPECT_EQ(events.OnDespawn.Count(), 1u);
        EXPECT_EQ(events.OnEliteUnitSpawn.Count(), 1u);
        EXPECT_EQ(events.OnDropCoin.Count(), 2u) << "the currency manager's and the test's";
        EXPECT_TRUE(walker->Hit(killer, 1000, false));
        // A drop handler surviving from an earlier life would record the same death again and give
        // two or more.
        EXPECT_EQ(drops.size(), 1u) << "life " << life;
        EXPECT_TRUE(Pool().TeamUnits(ECampTeam::Zombie).empty());
    }
    // std::unique removes only neighbouring duplicates, hence the sort; what remains is one
    // pointer for each distinct object used.
    std::sort(lives.begin(), lives.end());
    lives.erase(std::unique(lives.begin(), lives.end()), lives.end());
    EXPECT_LE(lives.size(), 10u);
    // All ten walkers are idle once the last one has died, so no life kept its object out of the
    // pool.
    EXPECT_EQ(Pool().IdleUnits(EUnit::Walker), 10u);
}

TEST_F(UnitLifeTest, ReleaseSendsEveryUnitBackWithItsBarAndClearsTheLists) {
    StandardUnit* a = Place(EUnit::Walker, ECampTeam::Zombie, {0, 0});
    StandardUnit* b = Place(EUnit::Vagabond, ECampTeam::Human, {2, 0});
    // 5 of 25 hp leaves the walker alive but hurt, which gives it the health bar that Release must
    // take back.
    a->Hit(b, 5, false);
    ASSERT_NE(a->HealthBar(), nullptr);
    // Pausing first shows that Release also clears units that are not in a running state.
    Pool().PauseUnit();
    EXPECT_EQ(a->State(), EState::Pause);
    Pool().Release();
    EXPECT_TRUE(Pool().SpawnedUnits().empty());
    EXPECT_TRUE(Pool().TeamUnits(ECampTeam::Zombie).empty());
    EXPECT_TRUE(Pool().TeamUnits(ECampTeam::Human).empty());
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    EXPECT_EQ(a->HealthBar(), nullptr);
    EXPECT_TRUE(Pool().GetUnitAbilities().empty());
}

}  // namespace
}  // namespace UnitsTests
