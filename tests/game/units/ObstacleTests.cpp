// Field obstacles: the subtracting one counts the units touching it and
// disappears at none, the multiplying one spawns a unit per unit entering
// and does nothing without a spawner.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/units/obstacle/Obstacles.h"
#include "tests/game/units/CombatTest.h"

namespace UnitsTests {
namespace {

using Quarn::Obstacle::MultiplyObstacle;
using Quarn::Obstacle::SubtractionObstacle;

class ObstacleTest : public CombatTest {
protected:
    // The caller pairs the template's key with the component type expected on it; a wrong pair
    // shows up as a missing component.
    template <class O>
    O* Made(const char* key) {
        Engine::GameObject* made = Engine::Assets::Instantiate(key);
        // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions that
        // return void.
        EXPECT_NE(made, nullptr);
        // Away from the units: the test touches it through its interface only.
        made->GetTransform()->SetPosition(Engine::Vector3(50.0f, 50.0f, 0));
        // Switched on only after the move, so it is never active among the units near the origin.
        made->SetActive(true);
        auto* obstacle = made->GetComponent<O>();
        EXPECT_NE(obstacle, nullptr);
        obstacle->Init();
        return obstacle;
    }
};

// Each counted unit leaves the set again, so one touching twice counts twice.
TEST_F(ObstacleTest, ASubtractionObstacleOfThreeTakesThreeTouchesAndDisappears) {
    auto* obstacle = Made<SubtractionObstacle>("Obstacle_Subtract");
    StandardUnit* a = Put(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* b = Put(EUnit::Walker, ECampTeam::Zombie, {0.5f, 0});
    // Given a target beforehand, so that losing it at the touch can be seen.
    a->SetTarget(b);
    int entered = 0;
    obstacle->OnEnterTrigger.Add([&](StandardUnit*) { ++entered; });
    obstacle->EnterTrigger2D(a->Collider());
    EXPECT_EQ(a->TargetUnit(), nullptr) << "the unit lost its target";
    EXPECT_EQ(obstacle->SubtractionCount(), 2);
    // No exit was reported in between, and the touch still counts: 3, 2, 1.
    obstacle->EnterTrigger2D(a->Collider());
    EXPECT_EQ(obstacle->SubtractionCount(), 1) << "counted again: it left the set";
    EXPECT_TRUE(obstacle->GetGameObject()->ActiveSelf());
    StandardUnit* nobody = nullptr;
    // Added beside the first handler, which keeps counting. This one shows which unit the event
    // passes on.
    obstacle->OnEnterTrigger.Add([&](StandardUnit* u) { nobody = u; });
    // A unit of the other team counts just the same, and the last touch brings the count to 0 and
    // hides the obstacle within the call.
    obstacle->EnterTrigger2D(b->Collider());
    EXPECT_EQ(nobody, b);
    EXPECT_EQ(obstacle->SubtractionCount(), 0);
    EXPECT_FALSE(obstacle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(entered, 3);
    // The count must stay at 0 and not go to -1.
    obstacle->EnterTrigger2D(b->Collider());
    EXPECT_EQ(obstacle->SubtractionCount(), 0) << "a released obstacle counts nothing";
}

TEST_F(ObstacleTest, AMultiplyObstacleSpawnsOnePerUnitAndTheNewOneDoesNotMultiply) {
    auto* obstacle = Made<MultiplyObstacle>("Obstacle_Multiply");
    StandardUnit* a = Put(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    // Nobody has subscribed yet, so there is no unit to ask for; the entry itself must still be
    // recorded.
    obstacle->EnterTrigger2D(a->Collider());
    EXPECT_TRUE(obstacle->Counts(a)) << "without spawner it only counts";
    std::vector<StandardUnit*> spawned;
    // The handler hands the new unit back to the obstacle, which can then tell it from units that
    // walk in on their own.
    obstacle->OnSpawnUnit.Add([&]() -> StandardUnit* {
        spawned.push_back(Put(EUnit::Vagabond, ECampTeam::Human, {0, 1.0f}));
        return spawned.back();
    });
    StandardUnit* b = Put(EUnit::Gardener, ECampTeam::Human, {0, -1.0f});
    obstacle->EnterTrigger2D(b->Collider());
    // Unlike with the subtracting obstacle, the unit stays counted after entering, so a second
    // touch without an exit spawns nothing.
    obstacle->EnterTrigger2D(b->Collider());
    ASSERT_EQ(spawned.size(), 1u);
    // If the new unit multiplied in turn, each spawn would bring the next and the field would fill
    // without end.
    obstacle->EnterTrigger2D(spawned[0]->Collider());
    EXPECT_EQ(spawned.size(), 1u);
    // Leaving is what takes a unit out of the counted set.
    obstacle->ExitTrigger2D(b->Collider());
    EXPECT_FALSE(obstacle->Counts(b));
}

}  // namespace
}  // namespace UnitsTests
