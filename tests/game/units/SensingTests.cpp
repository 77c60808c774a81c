// What a unit notices through its sensing box in the physics step: enemies
// on the "Agent" layer start its battle; allies, a paused unit and other
// layers do not.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "tests/game/units/BattleTest.h"
#include "tests/game/units/FakeHero.h"

namespace UnitsTests {
namespace {

// Runs physics steps over units and heroes placed at fixed points and checks what ends up in a
// unit's target list and state. A hero is built by hand here with a box, a static body and a layer
// chosen by name, so the same kind of object can be noticed in one test and ignored in another.
// The observing human is put into Move before the step, which makes a later Battle state the
// result of the step alone.
class SensingTest : public BattleTest {
protected:
    static bool KnowsOf(const StandardUnit* unit, const Quarn::Units::IBattleable* other) {
        // Held in a local so that begin and end belong to one container even if TargetUnits
        // returns by value.
        auto known = unit->TargetUnits();
        return std::find(known.begin(), known.end(), other) != known.end();
    }

    FakeHero* Hero(Engine::Vector2 at, const char* layer) {
        auto* object = Engine::GameObject::Create("Hero");
        object->SetLayer(Engine::LayerMask::NameToLayer(layer));
        object->GetTransform()->SetPosition(Engine::Vector3(at.x, at.y, 0));
        object->AddComponent<Engine::BoxCollider2D>()->size = Engine::Vector2(1, 2);
        object->AddComponent<Engine::Rigidbody2D>()->bodyType = Engine::RigidbodyType2D::Static;
        return object->AddComponent<FakeHero>();
    }
};

TEST_F(SensingTest, AnEnemyInTheBoxStartsTheBattleOfAWalkingUnit) {
    StandardUnit* human = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    human->ChangeState(EState::Move);
    StandardUnit* zombie = Place(EUnit::Walker, ECampTeam::Zombie, {1.5f, 0});
    zombie->ChangeState(EState::Move);
    Step();
    EXPECT_TRUE(KnowsOf(human, zombie));
    EXPECT_TRUE(KnowsOf(zombie, human));
    EXPECT_EQ(human->State(), EState::Battle);
    // TargetUnit hands out the IHitable side of a unit, so the Walker is cast to that base before
    // the pointers are compared.
    EXPECT_EQ(human->TargetUnit(), static_cast<Quarn::Units::IHitable*>(zombie));
}

TEST_F(SensingTest, AlliesPausedUnitsAndOtherLayersAreNotNoticed) {
    StandardUnit* human = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    human->ChangeState(EState::Move);
    StandardUnit* ally = Place(EUnit::Slinger, ECampTeam::Human, {1, 0});
    FakeHero* camp = Hero({-1, 0}, "BaseCamp");
    Step();
    // Both neighbours are one unit away, nearer than the Walker at 1.5 noticed in the test above,
    // so distance does not explain the empty list.
    EXPECT_TRUE(human->TargetUnits().empty());
    EXPECT_EQ(human->State(), EState::Move);
    (void)ally;
    (void)camp;
    // Placed at x = 9, paused there and only then moved to x = 1, so no step ever sees it active
    // beside the human.
    StandardUnit* paused = Place(EUnit::Walker, ECampTeam::Zombie, {9, 0});
    paused->PauseUnit();
    paused->GetTransform()->SetPosition(Engine::Vector3(1, 0, 0));
    Step();
    EXPECT_FALSE(KnowsOf(paused, human)) << "a paused unit notices nothing";
    // The pause works one way: the paused Walker learns of nobody, yet the human still learns of
    // it.
    EXPECT_TRUE(KnowsOf(human, paused));
}

TEST_F(SensingTest, AHeroOnTheAgentLayerIsNoticedAsATarget) {
    StandardUnit* human = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    human->ChangeState(EState::Move);
    FakeHero* hero = Hero({2, 0}, "Agent");
    Step();
    EXPECT_TRUE(KnowsOf(human, hero));
    EXPECT_EQ(human->State(), EState::Battle);
}

}  // namespace
}  // namespace UnitsTests
