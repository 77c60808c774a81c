// The attack strategies on a fixed field: who each one strikes, with what
// and when, and what a parameter of the wrong class does (nothing).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/units/attack/AoeAttacks.h"
#include "game/units/attack/BasicMeleeAttack.h"
#include "game/units/attack/MultiHitAttack.h"
#include "game/units/attack/RangedAttacks.h"
#include "game/units/attack/RangedChainAttack.h"
#include "game/units/kinds/RangedChainUnit.h"
#include "presentation/util/CoroutineUtil.h"
#include "tests/game/units/CombatTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::RangedChainAttack;
using Quarn::Units::RangedChainAttackParameter;
using Quarn::Units::RangedChainUnit;

class StrategyTest : public CombatTest {};

// Every strategy but the basic melee blow checks its parameter's class; the
// basic one reads only the stats any parameter carries.
TEST_F(StrategyTest, AParameterOfTheWrongClassDoesNothing) {
    StandardUnit* owner = Put(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* target = Put(EUnit::Walker, ECampTeam::Zombie, {0.5f, 0});
    Quarn::Units::BasicMeleeAttackParameter wrong(owner->Status(), {}, Vexil::Mendro::EVFX::None);
    std::vector<std::pair<const char*, std::unique_ptr<Quarn::Units::IAttackable>>> strategies;
    strategies.emplace_back("TargetCentered",
                            std::make_unique<Quarn::Units::TargetCenteredMeleeAoeAttack>());
    strategies.emplace_back("SelfCentered",
                            std::make_unique<Quarn::Units::SelfCenteredMeleeAoeAttack>());
    strategies.emplace_back("MultiHit", std::make_unique<Quarn::Units::MultiHitAttack>());
    strategies.emplace_back("BasicRanged", std::make_unique<Quarn::Units::BasicRangedAttack>());
    strategies.emplace_back("Throw", std::make_unique<Quarn::Units::ThrowAttack>());
    strategies.emplace_back("Chain", std::make_unique<RangedChainAttack>());
    for (auto& [name, strategy] : strategies) {
        strategy->ExecuteAttack(owner, target, &wrong, 5, false);
        strategy->ExecuteAttack(owner, target, nullptr, 5, false);
        StepFor(0.5);
        EXPECT_EQ(BlowsOn(target), 0u) << name;
    }
    Quarn::Units::BasicMeleeAttack basic;
    basic.ExecuteAttack(owner, target, &wrong, 5, false);
    EXPECT_EQ(BlowsOn(target), 1u);
}

TEST_F(StrategyTest, AMeleeBlowBeyondRangeOfTheHitAreaStrikesNothing) {
    StandardUnit* owner = Put(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* near = Put(EUnit::Walker, ECampTeam::Zombie, {0.5f, 0});
    StandardUnit* far = Put(EUnit::Walker, ECampTeam::Zombie, {3.0f, 0});
    Strike(owner, far, 6);
    EXPECT_EQ(BlowsOn(far), 0u);
    Strike(owner, near, 6);
    EXPECT_EQ(BlowsOn(near), 1u);
    EXPECT_EQ(near->Health(), 25 - 6);
}

// A Heavy strikes every enemy within its circle once, whatever it was
// aiming at and however many colliders the victim carries; friends and
// enemies outside are never touched.
TEST_F(StrategyTest, ACircleStrikeHitsEachEnemyInsideOnce) {
    StandardUnit* heavy = Put(EUnit::Heavy, ECampTeam::Zombie, {0, 0});
    StandardUnit* inside = Put(EUnit::Vagabond, ECampTeam::Human, {1.0f, 0});
    StandardUnit* twoBoxes = Put(EUnit::Gardener, ECampTeam::Human, {-1.0f, 0.5f});
    auto* extra = twoBoxes->GetGameObject()->AddComponent<Engine::BoxCollider2D>();
    extra->isTrigger = true;
    StandardUnit* outside = Put(EUnit::Slinger, ECampTeam::Human, {3.0f, 0});
    StandardUnit* friendUnit = Put(EUnit::Walker, ECampTeam::Zombie, {0.5f, 0});
    Engine::Physics2D::SyncTransforms();
    Strike(heavy, outside, 12);
    EXPECT_EQ(BlowsOn(inside), 1u);
    EXPECT_EQ(BlowsOn(twoBoxes), 1u);
    EXPECT_EQ(BlowsOn(outside), 0u) << "the target is struck only when inside the circle";
    EXPECT_EQ(BlowsOn(friendUnit), 0u);
    EXPECT_EQ(inside->Health(), 30 - 12);
}

TEST_F(StrategyTest, ACircleWithNoEnemyInsideStrikesNobody) {
    StandardUnit* cyborg = Put(EUnit::Cyborg, ECampTeam::Human, {0, 0});
    StandardUnit* target = Put(EUnit::Walker, ECampTeam::Zombie, {4.0f, 0});
    Strike(cyborg, target, 40);
    EXPECT_EQ(BlowsOn(target), 0u);
}

class ChainTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        cop = dynamic_cast<RangedChainUnit*>(Put(EUnit::Cop, ECampTeam::Human, {0, 0}));
        ASSERT_NE(cop, nullptr);
        for (float x : {4.0f, 5.0f, 6.0f, 7.0f})
            walkers.push_back(Put(EUnit::Walker, ECampTeam::Zombie, {x, 0}));
    }
    RangedChainAttackParameter* Parameter() {
        return dynamic_cast<RangedChainAttackParameter*>(cop->AttackParam());
    }
    size_t Struck() {
        size_t n = 0;
        for (StandardUnit* w : walkers)
            n += BlowsOn(w);
        return n;
    }

    RangedChainUnit* cop = nullptr;
    std::vector<StandardUnit*> walkers;
};

// Three packed Walkers, 0.1 s a link: 15 each, 0.1 s apart, and the line
// gone 0.1 s after the third blow.
TEST_F(ChainTest, ACopsChainStrikesThreePackedWalkersATenthApart) {
    double start = Engine::Time::TimeAsDouble();
    Strike(cop, walkers[0]);
    EXPECT_TRUE(cop->Chain()->GetGameObject()->ActiveSelf());
    StepFor(0.6);
    ASSERT_EQ(Struck(), 3u);
    std::vector<double> times;
    for (StandardUnit* w : walkers) {
        for (const Blow& b : blows[w]) {
            EXPECT_EQ(b.text, "15");
            times.push_back(b.time - start);
        }
    }
    std::sort(times.begin(), times.end());
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(times[0], 0.1, 1.5 * frame);
    EXPECT_NEAR(times[1] - times[0], 0.1, 1.5 * frame);
    EXPECT_NEAR(times[2] - times[1], 0.1, 1.5 * frame);
    EXPECT_EQ(BlowsOn(walkers[3]), 0u);
    EXPECT_FALSE(cop->Chain()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cop->Chain()->PositionCount(), 0);
}

TEST_F(ChainTest, AChainCountOfOneOrLessStrikesTheTargetOnly) {
    for (int count : {1, 0}) {
        blows.clear();
        Parameter()->ChainCount = count;
        Strike(cop, walkers[1]);
        StepFor(0.5);
        EXPECT_EQ(Struck(), 1u) << count;
        EXPECT_EQ(BlowsOn(walkers[1]), 1u);
    }
}

TEST_F(ChainTest, WithNoOtherEnemyNearOnlyTheTargetIsStruckAndTheLineGoes) {
    // Far enough that no one's sensing box reaches within 3 of it.
    StandardUnit* alone = Put(EUnit::Walker, ECampTeam::Zombie, {0, 15.0f});
    Strike(cop, alone);
    StepFor(0.2);
    EXPECT_EQ(BlowsOn(alone), 1u);
    EXPECT_EQ(Struck(), 0u);
    EXPECT_FALSE(cop->Chain()->GetGameObject()->ActiveSelf());
}

// The link routine runs on the shared host: stopped from outside, it must
// not leave the next chain waiting for a routine that no longer runs.
TEST_F(ChainTest, AChainWhoseLinkWasStoppedFromOutsideLetsTheNextOneWork) {
    Strike(cop, walkers[0]);
    Step();
    Quarn::Util::CoroutineUtil::AllStopCoroutine();
    StepFor(0.5);
    EXPECT_EQ(Struck(), 0u);
    Strike(cop, walkers[0]);
    StepFor(0.6);
    EXPECT_EQ(Struck(), 3u);
}

// A victim taken by a link is struck only in the life it had when taken.
TEST_F(ChainTest, AVictimThatDiedAndCameBackIsNotStruckByTheLink) {
    StandardUnit* victim = walkers[0];
    Strike(cop, victim);
    Step();
    victim->Despawn();
    // The same object, spawned again where it stood.
    victim->GetGameObject()->SetActive(true);
    ASSERT_TRUE(victim->Spawn(ECampTeam::Zombie, EClass::Normal, {4.0f, 0}, {4.0f, 0, 0}));
    StandardUnit* back = victim;
    blows[back].clear();
    StepFor(0.5);
    EXPECT_EQ(BlowsOn(back), 0u);
    EXPECT_EQ(back->Health(), 25);
}

TEST_F(ChainTest, AChainStopsWhenItsOwnerLeavesTheField) {
    Strike(cop, walkers[0]);
    StepFor(0.12);
    size_t before = Struck();
    cop->Despawn();
    StepFor(0.5);
    EXPECT_EQ(Struck(), before);
    EXPECT_FALSE(cop->Chain()->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace UnitsTests
