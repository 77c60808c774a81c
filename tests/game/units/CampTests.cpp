// The camp stand-in: units of its side appear at its spawn point, between
// 1.6 below and 1.0 above it, face the other camp and walk to its centre's
// x, within 1.5 of its y; a unit the pool has none of is logged.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/stage/BaseCamp.h"
#include "game/units/UnitModel.h"
#include "tests/game/units/BattleTest.h"

namespace UnitsTests {
namespace {

using Quarn::Stage::BaseCamp;

// Two camps with world positions that give the tests their numbers: Left's spawn point is at x -4
// + 1 = -3, and Right's centre is at (4, 2).
constexpr const char* CAMPS = R"({
  "name": "Field",
  "children": [
    {"name": "Left", "transform": {"position": [-4, 0, 0]},
     "components": [{"type": "BaseCamp", "fields": {"_team": "Human", "_spawnTF": "Left/Spawn", "_centerTF": "Left"}}],
     "children": [{"name": "Spawn", "transform": {"position": [1, 0, 0]}}]},
    {"name": "Right", "transform": {"position": [4, 2, 0]},
     "components": [{"type": "BaseCamp", "fields": {"_team": "Zombie", "_spawnTF": "Right/Spawn", "_centerTF": "Right"}}],
     "children": [{"name": "Spawn", "transform": {"position": [-1, 0, 0]}}]}]
})";

// Adds two wired camps to the battle field. Only Vagabond has a pool after SetUp, so a test that
// spawns another kind must generate it first.
class CampTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Engine::GameObject* field = FromJson(CAMPS);
        left = field->GetTransform()->Find("Left")->GetGameObject()->GetComponent<BaseCamp>();
        right = field->GetTransform()->Find("Right")->GetGameObject()->GetComponent<BaseCamp>();
        // A camp gets its units through this event, so both are bound to the pool before any test
        // calls UnitSpawn.
        for (BaseCamp* camp : {left, right})
            camp->OnSpawnUnit.Add(&Pool(), &PoolManager::SpawnUnitAI);
        Generate(EUnit::Vagabond);
    }

    BaseCamp* left = nullptr;
    BaseCamp* right = nullptr;
};

// The y of spawn and destination may vary within a range, so eight spawns are checked against the
// bounds rather than one against a fixed value.
TEST_F(CampTest, UnitsAppearAtTheSpawnPointAndWalkToTheOtherCampsCentre) {
    for (int i = 0; i < 8; ++i) {
        StandardUnit* unit = left->UnitSpawn(right, EUnit::Vagabond, EClass::Normal);
        ASSERT_NE(unit, nullptr);
        // These units don't come through Place, which clears the sound handlers elsewhere, so it
        // is done here.
        unit->UnitEvents.OnSFXEvent.Clear();
        Engine::Vector3 at = unit->GetTransform()->Position();
        EXPECT_EQ(at.x, -3.0f);
        EXPECT_GE(at.y, -1.6f);
        EXPECT_LE(at.y, 1.0f);
        EXPECT_EQ(unit->Team(), ECampTeam::Human);
        EXPECT_EQ(unit->State(), EState::Move);
        EXPECT_EQ(unit->Destination().x, 4.0f);
        // Right's centre has y 2, so the allowed band is 2 - 1.5 = 0.5 to 2 + 1.5 = 3.5.
        EXPECT_GE(unit->Destination().y, 0.5f);
        EXPECT_LE(unit->Destination().y, 3.5f);
        EXPECT_GT(unit->Model()->TF_Model()->LocalScale().x, 0.0f) << "facing right";
    }
    EXPECT_EQ(Pool().TeamUnits(ECampTeam::Human).size(), 8u);
}

TEST_F(CampTest, TheZombieCampFacesLeftAndAKindWithoutPoolIsLogged) {
    Generate(EUnit::Walker);
    StandardUnit* zombie = right->UnitSpawn(left, EUnit::Walker, EClass::Elite);
    ASSERT_NE(zombie, nullptr);
    // The sign of the model's x scale carries the facing: negative is left, positive is right.
    EXPECT_LT(zombie->Model()->TF_Model()->LocalScale().x, 0.0f);
    EXPECT_EQ(zombie->Class(), EClass::Elite);
    // Boxer was never generated, so the spawn returns null and leaves a log line.
    EXPECT_EQ(right->UnitSpawn(left, EUnit::Boxer, EClass::Normal), nullptr);
    EXPECT_TRUE(Log().Contains("Boxer 유닛 스폰에 실패하였습니다"));
}

TEST_F(CampTest, ThePlayersCampHandsItsGrantedAbilitiesToEveryNewUnit) {
    int asked = 0;
    // The handler holds a reference to the local counter, so it must not be called after this test
    // body ends. It is added to the left camp alone: the Walker's spawn on the right leaves the
    // count at 1.
    left->OnGetUnitAbility.Add([&asked] {
        ++asked;
        return Pool().GetUnitAbilities();
    });
    left->UnitSpawn(right, EUnit::Vagabond, EClass::Normal);
    Generate(EUnit::Walker);
    right->UnitSpawn(left, EUnit::Walker, EClass::Normal);
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace UnitsTests
