// Which enemy a unit fights: the nearest living one it knows of, a hero only
// when strictly nearer than the nearest unit, whatever order it learnt of
// them in; the dead and the ones from an earlier life of a pooled object are
// forgotten.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/game/units/BattleTest.h"
#include "tests/game/units/FakeHero.h"

namespace UnitsTests {
namespace {

// Teaches a fighter about enemies through blows of zero damage and then checks whom it picks as
// its target. Each case of the table gives the distances of one unit and one hero, the order in
// which the fighter meets them, and whether the unit has since begun another life. The later tests
// follow one battle from the nearer enemy to the farther one and back to walking, and offer an
// ally as a target.
struct ChoiceCase {
    const char* name;
    float unitDistance;  // < 0: no enemy unit
    float heroDistance;  // < 0: no hero
    bool heroFirst;
    bool unitGone;  // the enemy unit died, or its object lives another life
    bool expectHero;
};

class TargetChoiceTest : public BattleTest, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    // Sets up no layer or collider: in these cases the fighter learns of the hero from a blow, not
    // from sensing.
    FakeHero* Hero(float x) {
        auto* object = Engine::GameObject::Create("Hero");
        object->GetTransform()->SetPosition(Engine::Vector3(x, 0, 0));
        return object->AddComponent<FakeHero>();
    }
};

TEST_P(TargetChoiceTest, TheNearestLivingEnemyAHeroOnlyWhenStrictlyNearer) {
    const ChoiceCase& c = GetParam();
    StandardUnit* fighter = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* enemy = c.unitDistance >= 0
                              ? Place(EUnit::Walker, ECampTeam::Zombie, {c.unitDistance, 0})
                              : nullptr;
    FakeHero* hero = c.heroDistance >= 0 ? Hero(c.heroDistance) : nullptr;
    // Blows of no damage teach the fighter its attackers in this order.
    if (hero != nullptr && c.heroFirst)
        fighter->Hit(hero, 0, false);
    if (enemy != nullptr)
        fighter->Hit(enemy, 0, false);
    if (hero != nullptr && !c.heroFirst)
        fighter->Hit(hero, 0, false);
    if (c.unitGone && enemy != nullptr) {
        // The object and its address stay the same while its life changes, so a remembered pointer
        // alone cannot tell the two lives apart.
        enemy->Despawn();
        enemy->GetGameObject()->SetActive(true);
        enemy->Spawn(ECampTeam::Zombie, EClass::Normal, {c.unitDistance, 0}, {0, 0, 0});
    }
    fighter->SearchTarget(true);
    Quarn::Units::IHitable* target = fighter->TargetUnit();
    // An assertion that ends the test, because the target is dereferenced right after it.
    ASSERT_NE(target, nullptr);
    if (c.expectHero)
        EXPECT_EQ(target->Battleable(), static_cast<Quarn::Units::IBattleable*>(hero));
    else
        EXPECT_EQ(target->Battleable(), static_cast<Quarn::Units::IBattleable*>(enemy));
    if (c.unitGone) {
        // One entry remains, the hero. The respawned Walker has not struck the fighter in its new
        // life and so is not known again.
        EXPECT_EQ(fighter->TargetUnits().size(), 1u) << "the earlier life is forgotten";
    }
}

// At equal distances of 2 the unit wins in either order; at 3 against 2 the hero wins in either
// order. In the last case the unit stands at 1 and the hero at 4, yet the hero is expected because
// the known unit belongs to an earlier life. The names become part of the test names, so
// googletest needs them unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetChoiceTest,
    ::testing::Values(ChoiceCase{"EqualUnitLearntFirst", 2, 2, false, false, false},
                      ChoiceCase{"EqualHeroLearntFirst", 2, 2, true, false, false},
                      ChoiceCase{"HeroNearer", 3, 2, false, false, true},
                      ChoiceCase{"HeroNearerLearntFirst", 3, 2, true, false, true},
                      ChoiceCase{"UnitNearerHeroFirst", 2, 3, true, false, false},
                      ChoiceCase{"HeroAlone", -1, 4, false, false, true},
                      ChoiceCase{"UnitAlone", 4, -1, false, false, false},
                      ChoiceCase{"UnitFromAnEarlierLife", 1, 4, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleTest, TwoEnemiesTheNearerFirstThenTheOtherWithoutLeavingBattle) {
    StandardUnit* fighter = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* far = Place(EUnit::Walker, ECampTeam::Zombie, {3, 0});
    StandardUnit* near = Place(EUnit::Walker, ECampTeam::Zombie, {0.5f, 0});
    Fight(fighter);
    // The farther Walker is met first, so the target checked below shows that the nearer one takes
    // over from an enemy already known.
    fighter->Hit(far, 0, false);
    fighter->Hit(near, 0, false);
    EXPECT_EQ(fighter->State(), EState::Battle);
    EXPECT_EQ(fighter->TargetUnit(), static_cast<Quarn::Units::IHitable*>(near));
    // The deadly blow is dealt by the other Walker, so the fighter loses its target without having
    // struck it. After one step it must have moved on to the farther one.
    near->Hit(far, 1000, false);
    Step();
    EXPECT_EQ(fighter->TargetUnit(), static_cast<Quarn::Units::IHitable*>(far));
    EXPECT_EQ(fighter->State(), EState::Battle);
    far->Hit(near, 1000, false);
    // With the last enemy dead the target must be gone and the state back at Move, both checked
    // after two steps.
    Step(2);
    EXPECT_EQ(fighter->TargetUnit(), nullptr);
    EXPECT_EQ(fighter->State(), EState::Move) << "no enemy left: back on its way";
}

TEST_F(BattleTest, AnAllyIsNeverATarget) {
    StandardUnit* fighter = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* ally = Place(EUnit::Slinger, ECampTeam::Human, {1, 0});
    // Setting an ally directly skips the search, so the refusal has to come from SetTarget or what
    // it calls.
    fighter->SetTarget(ally);
    EXPECT_EQ(fighter->TargetUnit(), nullptr);
}

}  // namespace
}  // namespace UnitsTests
