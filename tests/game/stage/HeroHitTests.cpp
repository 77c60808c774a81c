// A camp hero's hits and its regeneration, one case a row: each blow takes
// its damage clipped to the health left and drops as many coins (raised by
// the boss-gold artifact), nothing after the fall; the health artifact
// heals round(max(v, 1)) every 1/v seconds up to the maximum.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/data/GetData.h"
#include "framework/data/rows/HeroData.h"
#include "game/lobby/PlayableArtifactHelper.h"
#include "game/stage/hero/CampHero.h"
#include "tests/game/stage/StageTest.h"
#include "tests/game/units/FakeHero.h"

namespace {

using Quarn::Stage::CampHero;
using Vexil::Mendro::EBuff;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::ECurrency;

// Checks a camp hero's blows and healing from tables of cases. A case first puts its artifact, if
// it has one, into the shared artifact helper, then has the fixture make the boss, and then
// strikes it or lets frames pass. The fixture gathers the coins that the hero's drop event
// reports, so a test compares the whole list of drops along with the health left.
void OwnArtifact(EBuff buff, float value) {
    auto record = std::make_shared<Quarn::Lobby::ArtifactData>();
    // The ID is derived from the buff, so artifacts with different buffs do not collide.
    record->ID = 90000 + static_cast<int>(buff);
    record->Buff = buff;
    record->Value = value;
    record->IsUsable = true;
    Quarn::Lobby::PlayableArtifactHelper::TryAddArtifactData(record->ID, record);
}

class HeroTest : public StageTests::StageTest {
protected:
    // The boss of stage 1 with `health`, at 16 frames a second (a step of
    // exactly 1/16 s).
    CampHero* Boss(int health) {
        // Sixteenths are exact in binary, so frame times add up without rounding and a heal due
        // after 0.25 s falls on the fourth frame.
        UseFrameRate(16);
        CampHero* hero = Make<CampHero>("101");
        auto row = Vexil::Util::DataControl::GetData<Vexil::Mendro::HeroData>::Find(101);
        // googletest's ASSERT macros need a function returning void, so this one uses EXPECT and
        // returns null; callers assert on the result.
        EXPECT_NE(hero, nullptr);
        EXPECT_NE(row, nullptr);
        if (hero == nullptr || row == nullptr)
            return nullptr;
        hero->OnHitDropCoin.Add([this](ECurrency, int amount) { coins.push_back(amount); });
        hero->Init(ECampTeam::Zombie, *row, health, 10, 1.5f, 1.0f, 0);
        attacker = FromJson(R"({"name": "Attacker"})")->AddComponent<UnitsTests::FakeHero>();
        // The attacker is on the team opposing the hero's.
        attacker->team = ECampTeam::Human;
        return hero;
    }

    std::vector<int> coins;
    UnitsTests::FakeHero* attacker = nullptr;
};

struct HitCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    float bossGold;  // Boss_Gold_Bonus, in percent
    std::vector<int> blows;
    // One entry for each blow that drops coins, so the list is shorter than blows when a blow
    // comes after the fall.
    std::vector<int> coins;
    int health;
    bool fallen;
};

class HeroHits : public HeroTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HeroHits, TakeTheBlowClippedAndDropItsCoins) {
    const HitCase& c = GetParam();
    if (c.bossGold > 0)
        OwnArtifact(EBuff::Boss_Gold_Bonus, c.bossGold);
    CampHero* hero = Boss(100);
    ASSERT_NE(hero, nullptr);
    bool fell = false;
    // Hit stands before the || so that it runs for each blow; with fell first, the blows after the
    // fall would be skipped and never tested.
    for (int blow : c.blows)
        fell = hero->Hit(attacker, blow, false) || fell;
    EXPECT_EQ(coins, c.coins);
    EXPECT_EQ(hero->Status.Health(), c.health);
    EXPECT_EQ(fell, c.fallen);
    EXPECT_EQ(hero->State() == Quarn::FSM::EState::Die, c.fallen);
}

// With 100 health, blows of 60 and 60 drop 60 and then the 40 left. A 50 percent bonus turns 30
// and 10 into 45 and 15 coins, yet the health falls by the plain 40 to 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroHits,
    ::testing::Values(HitCase{"ABlow", 0, {30}, {30}, 70, false},
                      HitCase{"TheLastBlowIsClipped", 0, {60, 60}, {60, 40}, 0, true},
                      HitCase{"NothingAfterTheFall", 0, {150, 20}, {100}, 0, true},
                      HitCase{"BossGoldRaisesTheCoins", 50, {30, 10}, {45, 15}, 60, false}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(HeroTest, ABlowFromAFallenAttackerDoesNothing) {
    CampHero* hero = Boss(100);
    ASSERT_NE(hero, nullptr);
    // Zero health is what makes the attacker count as fallen.
    attacker->health = 0;
    EXPECT_FALSE(hero->Hit(attacker, 30, false));
    EXPECT_EQ(hero->Status.Health(), 100);
    EXPECT_TRUE(coins.empty());
}

struct RegenCase {
    const char* name;
    float regen;  // Hero_HP_Regen
    int start;    // of 1000
    int after;    // 50 frames (3.125 s) on
};

class HeroRegeneration : public HeroTest, public ::testing::WithParamInterface<RegenCase> {};

TEST_P(HeroRegeneration, HealsEveryOneOverVSeconds) {
    const RegenCase& c = GetParam();
    if (c.regen > 0)
        OwnArtifact(EBuff::Hero_HP_Regen, c.regen);
    CampHero* hero = Boss(1000);
    ASSERT_NE(hero, nullptr);
    // The hero starts at its maximum of 1000, so a blow makes room for healing: a start of 50
    // takes a blow of 950.
    hero->Hit(attacker, 1000 - c.start, false);
    ASSERT_EQ(hero->Status.Health(), c.start);
    Step(50);
    EXPECT_EQ(hero->Status.Health(), c.after);
}

// At 4, a heal comes every 4 frames: 12 in 50 frames. At 3, a third of a second is 5.33 frames, so
// each heal waits for the sixth and the excess is not carried over: 8 heals, not 9. At 0.5, one
// heal falls at 2 s and the next would be at 4 s. From 990 the steps are 994, 998 and then 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroRegeneration,
    ::testing::Values(RegenCase{"FourAQuarterSecondApart", 4, 50, 50 + 12 * 4},
                      RegenCase{"ThreeEveryThirdOfASecond", 3, 50, 50 + 8 * 3},
                      RegenCase{"BelowOneHealsOneEveryTwoSeconds", 0.5f, 50, 51},
                      RegenCase{"NoneWithoutTheArtifact", 0, 50, 50},
                      RegenCase{"NeverAboveTheMaximum", 4, 990, 1000}),
    [](const ::testing::TestParamInfo<RegenCase>& info) { return std::string(info.param.name); });

}  // namespace
