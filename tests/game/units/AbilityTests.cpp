// The ability set at its four moments, with a test ability of its own:
// rows granted by skills reach the units on the field at once and every
// later unit at its spawn, each exactly once, and none of them outlives its
// stage on a pooled object.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/units/ability/AbilityFactory.h"
#include "game/units/ability/IAbility.h"
#include "tests/game/units/BattleTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::AbilityFactory;
using Vexil::Mendro::EAbility;
using Vexil::Mendro::UnitAbilityData;

// Acts at every moment and counts each; `blocks` makes it avoid every blow.
struct Tally {
    int spawned = 0;
    int initialised = 0;
    int attacked = 0;
    int after = 0;
    int asked = 0;
};

class TallyAbility : public Quarn::Units::UnitAbility,
                     public Quarn::Units::IAttackAbility,
                     public Quarn::Units::IHitAbility,
                     public Quarn::Units::ISpawnAbility,
                     public Quarn::Units::IAttackAfterAbility {
public:
    TallyAbility(Tally& tally, bool blocks) : _tally(tally), _blocks(blocks) {}
    void Init() override { ++_tally.initialised; }
    void Release() override {}
    void Apply() override { ++_tally.spawned; }
    void Apply(Quarn::Units::IBattleable*) override {}
    bool IsAvoid(Quarn::Units::IBattleable*) override {
        ++_tally.asked;
        return _blocks;
    }

private:
    Tally& _tally;
    bool _blocks;
};

Tally& Shared() {
    static Tally tally;
    return tally;
}

// OneTimeTrap has no ability of the game's: the test lends it one for as
// long as it runs (the fixture takes it back).
std::shared_ptr<const UnitAbilityData> TallyRow(float blocks = 0.0f) {
    AbilityFactory::RegisterBuilder(EAbility::OneTimeTrap, [](const std::vector<float>& v) {
        return std::make_shared<TallyAbility>(Shared(), v.at(0) != 0.0f);
    });
    auto row = std::make_shared<UnitAbilityData>();
    row->ID = 900;
    row->EAbility = EAbility::OneTimeTrap;
    row->value = {blocks};
    return row;
}

class AbilityTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Shared() = Tally();
        Generate(EUnit::Vagabond);
    }
    void TearDown() override {
        AbilityFactory::RemoveBuilder(EAbility::OneTimeTrap);
        BattleTest::TearDown();
    }

    // A camp's spawn of a Human unit: the granted rows come with it.
    StandardUnit* Recruit(Engine::Vector2 at) {
        StandardUnit* unit = Pool().SpawnUnitAI(EUnit::Vagabond, at);
        unit->UnitEvents.OnSFXEvent.Clear();
        unit->Spawn(ECampTeam::Human, EClass::Normal, at, {at.x, at.y, 0},
                    Pool().GetUnitAbilities());
        return unit;
    }

    static size_t Held(const StandardUnit* unit) { return unit->Ability()->SpawnAbility().size(); }
};

TEST_F(AbilityTest, AGrantedRowReachesLivingAndLaterUnitsOnceEach) {
    StandardUnit* early = Recruit({0, 0});
    EXPECT_EQ(Held(early), 0u);
    Pool().AddUnitAbility(TallyRow());
    EXPECT_EQ(Held(early), 1u);
    StandardUnit* late = Recruit({1, 0});
    EXPECT_EQ(Held(late), 1u);
    EXPECT_EQ(Shared().spawned, 1) << "the late unit's spawn ability ran at its spawn";
    EXPECT_EQ(Shared().initialised, 1);
    // The early unit, sent back and spawned again in the same stage, holds
    // the row once, not once for its grant and once for its spawn.
    early->Despawn();
    StandardUnit* again = nullptr;
    for (int i = 0; i < 10 && again != early; ++i)
        again = Recruit({2, 0});
    ASSERT_EQ(again, early);
    EXPECT_EQ(Held(early), 1u);
}

TEST_F(AbilityTest, NoGrantedAbilityOutlivesItsStage) {
    Pool().AddUnitAbility(TallyRow());
    StandardUnit* unit = Recruit({0, 0});
    EXPECT_EQ(Held(unit), 1u);
    Pool().PauseUnit();
    Pool().Release();
    StandardUnit* again = nullptr;
    for (int i = 0; i < 10 && again != unit; ++i)
        again = Recruit({0, 0});
    ASSERT_EQ(again, unit);
    EXPECT_EQ(Held(unit), 0u);
}

TEST_F(AbilityTest, ItsFourMomentsComeAtSpawnAttackHitAndAfterTheBlow) {
    Pool().AddUnitAbility(TallyRow());
    StandardUnit* unit = Recruit({0, 0});
    unit->AttackAbility();
    unit->AfterAttackAbility();
    StandardUnit* zombie = Place(EUnit::Walker, ECampTeam::Zombie, {1, 0});
    unit->Hit(zombie, 3, false);
    EXPECT_EQ(Shared().spawned, 1 + 1 + 1) << "Apply of the spawn, attack and after lists";
    EXPECT_EQ(Shared().asked, 1);
    EXPECT_EQ(unit->Health(), 27);
}

TEST_F(AbilityTest, AHitAbilityThatAvoidsShowsBlockAndSparesTheUnit) {
    Pool().AddUnitAbility(TallyRow(1.0f));
    StandardUnit* unit = Recruit({0, 0});
    std::vector<std::string> texts;
    unit->UnitEvents.OnHitDamageFontEvent.Add(
        [&texts](Engine::Transform*, const std::string& text, Engine::Color color) {
            texts.push_back(text);
            EXPECT_EQ(color, Engine::Color(0, 1, 1, 1));
        });
    StandardUnit* zombie = Place(EUnit::Walker, ECampTeam::Zombie, {1, 0});
    EXPECT_FALSE(unit->Hit(zombie, 1000, false));
    EXPECT_EQ(texts, (std::vector<std::string>{"block"}));
    EXPECT_EQ(unit->Health(), 30);
}

TEST_F(AbilityTest, AnAbilityWithoutBuilderIsReportedAndLeftOut) {
    auto row = std::make_shared<UnitAbilityData>();
    row->EAbility = EAbility::GroundDot;
    row->value = {1.0f};
    StandardUnit* unit = Recruit({0, 0});
    unit->AddAbility(*row);
    EXPECT_TRUE(Log().Contains("EAbility GroundDot is not defined in the abilities dictionary."));
    EXPECT_TRUE(unit->Ability()->AttackAbility().empty());
}

}  // namespace
}  // namespace UnitsTests
