// Pushes, slows and freezes, one unit at a time and on a whole side: a
// knockback moves along x only in 0.25 s and adds no second push while one
// runs, a second freeze is ignored, a slow is replaced by the next.
#include <gtest/gtest.h>

#include "game/units/UnitAgent.h"
#include "tests/game/units/BattleTest.h"

namespace UnitsTests {
namespace {

class EffectsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        UseFrameRate(40);
        unit = Place(EUnit::Walker, ECampTeam::Zombie, {0, 1});
        // An enemy far off keeps it in battle, chasing.
        foe = Place(EUnit::Vagabond, ECampTeam::Human, {-20, 1});
        foe->PauseUnit();
        unit->Hit(foe, 0, false);
        Fight(unit);
    }

    StandardUnit* unit = nullptr;
    StandardUnit* foe = nullptr;
};

TEST_F(EffectsTest, AKnockbackPushesAlongXInAQuarterSecondThenFightsOn) {
    unit->KnockBack(Engine::Vector3(3, 4, 0), 2.0f);  // normalised x: 0.6
    EXPECT_EQ(unit->State(), EState::Idle);
    EXPECT_TRUE(unit->Agent().IsStopped());
    Step(5);  // 0.125 s
    Engine::Vector3 halfway = unit->GetTransform()->Position();
    EXPECT_GT(halfway.x, 0.6f) << "ease-out: most of the way in half the time";
    EXPECT_LT(halfway.x, 1.2f);
    Step(6);
    EXPECT_NEAR(unit->GetTransform()->Position().x, 1.2f, 1e-5f);
    EXPECT_EQ(unit->GetTransform()->Position().y, 1.0f);
    EXPECT_EQ(unit->State(), EState::Battle);
    EXPECT_FALSE(unit->Agent().IsStopped());
}

TEST_F(EffectsTest, AKnockbackWhileOneRunsOnlyStopsTheUnit) {
    unit->KnockBack(Engine::Vector3(1, 0, 0), 1.0f);
    Step(2);
    unit->ChangeState(EState::Battle);
    unit->KnockBack(Engine::Vector3(1, 0, 0), 5.0f);
    EXPECT_EQ(unit->State(), EState::Idle);
    Step(12);
    EXPECT_NEAR(unit->GetTransform()->Position().x, 1.0f, 1e-5f);
}

TEST_F(EffectsTest, ADeadUnitIsNotPushed) {
    StandardUnit* killer = Place(EUnit::Vagabond, ECampTeam::Human, {5, 0});
    unit->Hit(killer, 1000, false);
    unit->KnockBack(Engine::Vector3(1, 0, 0), 3.0f);
    EXPECT_EQ(unit->GetTransform()->Position().x, 0.0f);
}

TEST_F(EffectsTest, AFreezeOnAFrozenUnitIsIgnoredAndTheFirstTimerRestoresItsState) {
    unit->Freeze(0.5f);
    EXPECT_EQ(unit->State(), EState::Pause);
    Step(10);
    unit->Freeze(5.0f);
    Step(11);  // the first freeze's half second is over
    EXPECT_EQ(unit->State(), EState::Battle);
}

TEST_F(EffectsTest, ASlowIsReplacedByTheNextAndEndsOnItsOwnTime) {
    unit->Slow(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(unit->Agent().Speed(), 0.45f);
    Step(20);
    unit->Slow(0.25f, 1.0f);
    EXPECT_FLOAT_EQ(unit->Agent().Speed(), 0.225f);
    Step(30);  // 1.25 s after the first slow: it must not end the second
    EXPECT_FLOAT_EQ(unit->Agent().Speed(), 0.225f);
    Step(11);
    EXPECT_FLOAT_EQ(unit->Agent().Speed(), 0.9f);
    EXPECT_FALSE(unit->IsSlowed());
}

TEST_F(EffectsTest, SideEffectsReachOnlyTheZombiesOnTheField) {
    StandardUnit* human = Place(EUnit::Vagabond, ECampTeam::Human, {-3, 0});
    Fight(human);
    Pool().FreezingUnits(1.0f);
    EXPECT_EQ(unit->State(), EState::Pause);
    EXPECT_NE(human->State(), EState::Pause);
    Step(41);
    Pool().KnockBackUnits(2.0f);
    Step(12);
    EXPECT_NEAR(unit->GetTransform()->Position().x, 2.0f, 1e-5f);
    EXPECT_EQ(human->GetTransform()->Position().x, -3.0f);
    Pool().StimPackUnits(5.0f, 2.0f);
    Pool().PauseUnit();
    EXPECT_EQ(unit->State(), EState::Pause);
    EXPECT_EQ(human->State(), EState::Pause);
}

}  // namespace
}  // namespace UnitsTests
