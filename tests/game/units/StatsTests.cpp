// The numbers of a unit: live stats from a row, team bonuses in percent
// points, and the one rounding rule every raised stat follows.
#include <gtest/gtest.h>

#include "game/units/UnitStatus.h"
#include "game/units/UpgradeStatus.h"

namespace {

using Quarn::Units::UnitStatus;
using Quarn::Units::UpgradeStatus;
using Vexil::Mendro::EVFX;

// Checks the arithmetic behind a unit's numbers without any scene or engine fixture. A table of
// cases feeds percent points through UpgradeStatus and into Raise, which turns a whole base value
// into a whole raised one. The remaining tests follow the bonuses through adding and release, and
// a UnitStatus through being set, hurt, healed and set again.
struct RaiseCase {
    int base;
    float percent;
    int expected;
};

class RaisedStat : public ::testing::TestWithParam<RaiseCase> {};

// Products in single precision, then half to even.
TEST_P(RaisedStat, RoundsTheSinglePrecisionProductHalfToEven) {
    UpgradeStatus bonus;
    bonus.UpgradeHealth(GetParam().percent);
    // UpgradeHealth takes percent points, while UpwardHealth gives the fraction that Raise
    // expects: 50 goes in, 0.5 comes out, and 15 becomes 15 * 1.5 = 22.5, rounded to 22.
    EXPECT_EQ(UpgradeStatus::Raise(GetParam().base, bonus.UpwardHealth()), GetParam().expected);
}

// Most cases are ties, where the rounding rule shows: 22.5 gives 22, 37.5 gives 38, 7.5 gives 8,
// 4.5 gives 4 and 2.5 gives 2. Rounding halves up would give 23, 5 and 3 for the first, fourth and
// fifth of these.
INSTANTIATE_TEST_SUITE_P(Cases, RaisedStat,
                         ::testing::Values(RaiseCase{15, 0, 15}, RaiseCase{15, 50, 22},
                                           RaiseCase{25, 0, 25}, RaiseCase{25, 50, 38},
                                           RaiseCase{5, 50, 8}, RaiseCase{3, 50, 4},
                                           RaiseCase{0, 80, 0}, RaiseCase{5, -50, 2},
                                           RaiseCase{10, -25, 8}, RaiseCase{10, -100, 0}));

TEST(UpgradeStatusTest, PercentPointsAddUpAndReleaseZeroesAllFive) {
    UpgradeStatus bonus;
    bonus.UpgradeHealth(20);
    // Points add and do not compound: 20 and 20 make 0.4, where two raises in a row would make
    // 0.44.
    bonus.UpgradeHealth(20);
    bonus.UpgradeDamage(-10);
    bonus.UpgradeCoin(30);
    bonus.UpgradeCriticalChance(5);
    bonus.UpgradeCriticalDamage(50);
    EXPECT_FLOAT_EQ(bonus.UpwardHealth(), 0.4f);
    EXPECT_FLOAT_EQ(bonus.UpwardDamage(), -0.1f);
    EXPECT_FLOAT_EQ(bonus.UpwardCoin(), 0.3f);
    EXPECT_FLOAT_EQ(bonus.CriticalChance(), 0.05f);
    EXPECT_FLOAT_EQ(bonus.CriticalDamage(), 0.5f);
    bonus.Release();
    // An exact comparison, unlike the ones above: release has to leave a true zero, not a small
    // float remainder.
    EXPECT_EQ(bonus.UpwardHealth(), 0.0f);
    EXPECT_EQ(bonus.UpwardDamage(), 0.0f);
    EXPECT_EQ(bonus.UpwardCoin(), 0.0f);
    EXPECT_EQ(bonus.CriticalChance(), 0.0f);
    EXPECT_EQ(bonus.CriticalDamage(), 0.0f);
}

TEST(UnitStatusTest, ASetFillsCurrentAndDefaultValues) {
    UnitStatus status;
    status.SetStatusData(EVFX::Slash_Hit, 55, 1.2f, 10, 0.9f, 1.2f, 0.5f, 3);
    EXPECT_EQ(status.MaxHealth(), 55);
    EXPECT_EQ(status.Health(), 55);
    EXPECT_EQ(status.DefaultHealth(), 55.0f);
    EXPECT_EQ(status.AttackDamage(), 10);
    EXPECT_EQ(status.DefaultDamage(), 10);
    EXPECT_EQ(status.AttackType(), EVFX::Slash_Hit);
    EXPECT_FLOAT_EQ(status.MoveSpeed(), 1.2f);
    EXPECT_FLOAT_EQ(status.AttackRange(), 0.9f);
    EXPECT_FLOAT_EQ(status.AttackDelay(), 1.2f);
    EXPECT_FLOAT_EQ(status.AttackStayTime(), 0.5f);
    EXPECT_EQ(status.DropCoin(), 3);
}

TEST(UnitStatusTest, DamageMayGoBelowZeroAndHealingStopsAtTheCeiling) {
    UnitStatus status;
    status.SetStatusData(EVFX::None, 20, 1, 5, 1, 1, 0, 0);
    // The return value tells whether the blow was deadly: 20 - 19 leaves 1 and gives false, then 1
    // - 6 leaves -5 and gives true.
    EXPECT_FALSE(status.TakeDamage(19));
    EXPECT_FALSE(status.IsDeath());
    EXPECT_TRUE(status.TakeDamage(6));
    EXPECT_EQ(status.Health(), -5);
    EXPECT_TRUE(status.IsDeath());
    // Healing counts from the negative value, -5 + 10 = 5, and not from zero. The next 100 is cut
    // at the maximum of 20.
    status.RecoveryHealth(10);
    EXPECT_EQ(status.Health(), 5);
    status.RecoveryHealth(100);
    EXPECT_EQ(status.Health(), 20);
    status.RecoveryHealth(0);
    EXPECT_EQ(status.Health(), 20);
    // A new set brings the unit back to full health.
    status.TakeDamage(30);
    // Health stands at -10 here; setting the data replaces it with 20 and does not add to it.
    status.SetStatusData(EVFX::None, 20, 1, 5, 1, 1, 0, 0);
    EXPECT_EQ(status.Health(), 20);
}

}  // namespace
