// Swings in time with the attack animation, on the animator's own clock at
// 30 frames a second: a blow at the sink point of each swing, one swing per
// attack delay counted from each end of swing, a blow cancelled when the
// target gets away, and nothing of a swing left once the battle is left.
#include <gtest/gtest.h>

#include <vector>

#include "engine/task/Routine.h"
#include "game/units/UnitAnimations.h"
#include "game/units/UnitModel.h"
#include "tests/game/units/BattleTest.h"

namespace UnitsTests {
namespace {

class BattleTimingTest : public BattleTest {
protected:
    // A Vagabond (range 0.8, delay 1.2, a 0.6 s swing striking at half of
    // it) and a Walker in reach of it that stands and takes the blows.
    void SetUp() override {
        BattleTest::SetUp();
        fighter = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
        dummy = Place(EUnit::Walker, ECampTeam::Zombie, {0.5f, 0});
        dummy->PauseUnit();
        fighter->Hit(dummy, 0, false);  // it now knows its enemy
        Fight(fighter);
    }

    // Frames, from now, at which the dummy lost health.
    std::vector<int> BlowFrames(int frames) {
        std::vector<int> at;
        int health = dummy->Health();
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            if (dummy->Health() != health)
                at.push_back(frame);
            health = dummy->Health();
        }
        return at;
    }

    StandardUnit* fighter = nullptr;
    StandardUnit* dummy = nullptr;
};

TEST_F(BattleTimingTest, TheFirstBlowComesAtOnceThenOnePerDelayFromEachEndOfSwing) {
    std::vector<int> blows = BlowFrames(140);
    ASSERT_GE(blows.size(), 3u);
    // 0.3 s into the first swing.
    EXPECT_LE(blows[0], 12);
    // 0.6 s of swing and 1.2 s of waiting: 54 frames, give or take one.
    for (size_t i = 1; i < blows.size(); ++i)
        EXPECT_NEAR(blows[i] - blows[i - 1], 54, 1) << "blow " << i;
    EXPECT_EQ(dummy->Health(), 25 - 6 * static_cast<int>(blows.size()));
}

TEST_F(BattleTimingTest, ATargetBeyondOneAndAHalfRangesAtTheSinkCancelsTheBlow) {
    Step(3);
    ASSERT_TRUE(fighter->Model()->IsAnimationPlaying("attack"));
    dummy->GetTransform()->SetPosition(Engine::Vector3(1.5f, 0, 0));  // 1.6 away from 0.55 up
    std::vector<int> blows = BlowFrames(15);
    EXPECT_TRUE(blows.empty());
    EXPECT_FALSE(fighter->IsAttacking());
    EXPECT_FALSE(
        fighter->Model()->GetAnimator()->GetBool(Quarn::Units::UnitAnimations::ANIM_ATTACK));
    // Back within reach, the next swing starts at once.
    dummy->GetTransform()->SetPosition(Engine::Vector3(0.5f, 0, 0));
    blows = BlowFrames(14);
    EXPECT_EQ(blows.size(), 1u);
}

TEST_F(BattleTimingTest, TheBlowIsPendingFromNineTenthsOfTheSinkPoint) {
    bool pending = false;
    int pendingAt = 0;
    for (int frame = 1; frame <= 12 && !pending; ++frame) {
        Step();
        pending = fighter->IsAttacking();
        pendingAt = frame;
    }
    ASSERT_TRUE(pending);
    EXPECT_EQ(dummy->Health(), 25) << "pending, not landed";
    Step();
    EXPECT_LT(dummy->Health(), 25) << "landed " << pendingAt << " frames in";
    EXPECT_FALSE(fighter->IsAttacking());
}

// A unit frozen in mid-swing leaves the battle state: none of the swing's
// three watchers may fire at its next swing's animation.
TEST_F(BattleTimingTest, LeavingTheBattleStopsAllThreeWatchersOfTheSwing) {
    Step(2);
    size_t swinging = Engine::RoutineRunner::Count();
    fighter->Freeze(0.5f);
    EXPECT_EQ(fighter->State(), EState::Pause);
    EXPECT_EQ(swinging - Engine::RoutineRunner::Count(), 3u - 1u)
        << "three watchers gone, the thaw's timer added";
    std::vector<int> blows = BlowFrames(16);  // the half second of the freeze
    EXPECT_TRUE(blows.empty());
    EXPECT_EQ(fighter->State(), EState::Battle) << "the thaw restores the battle";
    blows = BlowFrames(14);
    EXPECT_EQ(blows.size(), 1u) << "one blow from one fresh swing";
}

}  // namespace
}  // namespace UnitsTests

namespace UnitsTests {
namespace {

// A ranged unit measures to its target's root: it stands where the root is
// in reach even when the hit area, a little higher, is not, and it must
// swing from there rather than stand idle.
TEST_F(BattleTest, ARangedUnitSwingsWhereItStandsInReachOfTheRoot) {
    StandardUnit* slinger = Place(EUnit::Slinger, ECampTeam::Human, {0, 0});  // range 4
    StandardUnit* target = Place(EUnit::Walker, ECampTeam::Zombie, {3.98f, 0});
    target->PauseUnit();
    slinger->Hit(target, 0, false);
    Fight(slinger);
    ASSERT_TRUE(StepUntil([&] { return target->Health() < 25; }, 30));
    EXPECT_EQ(target->Health(), 25 - 5);
}

}  // namespace
}  // namespace UnitsTests
