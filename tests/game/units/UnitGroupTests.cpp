// A squad that follows the centre of its members and releases itself when
// the last one leaves; the line and marker of its walk.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/UnitGroup.h"
#include "game/units/ui/MovePoint.h"
#include "tests/game/units/BattleTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::MovePoint;
using Quarn::Units::UnitGroup;

// Builds a squad from a small object tree and follows it through joining, stepping, leaving and
// drawing its path. The tree wires the group to its line and count label by path, and the line in
// turn to its renderer and finish marker, so these names must match the children below. After a
// step the group stands at the mean of its members' hit areas, with the label above it. The
// fixture counts release callbacks, so a test can tell one release from two.
constexpr const char* GROUP = R"({
  "name": "Group",
  "components": [{"type": "UnitGroup", "fields": {
    "_movePoint": {"path": "Line", "component": "MovePoint"}, "_canvasTF": "Count"}}],
  "children": [
    {"name": "Line", "components": [
      {"type": "LineRenderer"},
      {"type": "MovePoint", "fields": {"_lineRenderer": {"path": "Line", "component": "LineRenderer"},
                                       "_finishPoint": "Line/Finish"}}],
     "children": [{"name": "Finish"}]},
    {"name": "Count"}]
})";

class UnitGroupTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        group = FromJson(GROUP)->GetComponent<UnitGroup>();
        // The callback captures the fixture, so it may only run while the fixture is alive. The
        // last argument is where the group stands until it has members.
        group->Init(
            ECampTeam::Human,
            [this](UnitGroup* released) {
                EXPECT_EQ(released, group);
                ++releases;
            },
            Engine::Vector3(4, 4, 0));
    }

    UnitGroup* group = nullptr;
    int releases = 0;
};

TEST_F(UnitGroupTest, TheGroupStandsAtTheCentreOfItsMembersHitAreas) {
    Step();
    EXPECT_EQ(group->GetTransform()->Position(), Engine::Vector3(4, 4, 0))
        << "no members: it stays";
    StandardUnit* a = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* b = Place(EUnit::Slinger, ECampTeam::Human, {2, 2});
    group->AddUnit(a);
    group->AddUnit(a);
    group->AddUnit(b);
    group->AddUnit(nullptr);
    // Four calls leave two members: the repeated unit and the null are ignored. Counting the first
    // unit twice would also pull the centre to x = 2/3.
    EXPECT_EQ(group->GroupSize(), 2u);
    Step();
    Engine::Vector3 at = group->GetTransform()->Position();
    // x is (0 + 2) / 2 = 1. For y the hit areas stand at 0.55 and 2.55, which gives 1.55.
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 1.55f) << "hit areas stand 0.55 above the feet";
    Engine::Vector3 count = group->GetTransform()->Find("Count")->Position();
    // The label keeps 1.75 above the group's centre, here 3.3.
    EXPECT_FLOAT_EQ(count.y, 1.55f + 1.75f);
}

TEST_F(UnitGroupTest, TheLastMemberLeavingReleasesTheGroupOnce) {
    StandardUnit* a = Place(EUnit::Vagabond, ECampTeam::Human, {0, 0});
    StandardUnit* b = Place(EUnit::Slinger, ECampTeam::Human, {2, 2});
    group->AddUnit(a);
    group->AddUnit(b);
    group->RemoveGroupUnit(a);
    EXPECT_EQ(releases, 0);
    group->RemoveGroupUnit(b);
    // Removing a unit that has already left must not count as the last one leaving again; the
    // group is already empty, yet the callback stays at one.
    group->RemoveGroupUnit(b);
    EXPECT_EQ(releases, 1);
}

TEST_F(UnitGroupTest, TheMoveLineRunsFromStartToGoalWithItsMarker) {
    auto* point = group->GetComponentInChildren<MovePoint>(true);
    group->ActivateMovePoint(true);
    group->UpdateMovePoint(Engine::Vector3(0, 0, 0), Engine::Vector3(5, 1, 0));
    // Ends the test if the line is not made of two points, since the second one is read next.
    ASSERT_EQ(point->Line()->positions.size(), 2u);
    EXPECT_EQ(point->Line()->positions[1], Engine::Vector3(5, 1, 0));
    EXPECT_EQ(point->FinishPoint()->GetTransform()->Position(), Engine::Vector3(5, 1, 0));
    // Moving only the start hides the finish marker, and setting a new end shows it again, so the
    // order of these two calls decides whether the marker is visible.
    point->UpdateStartMovePoint(Engine::Vector3(1, 0, 0));
    EXPECT_FALSE(point->FinishPoint()->ActiveSelf());
    point->UpdateEndMovePoint(Engine::Vector3(6, 0, 0));
    EXPECT_TRUE(point->FinishPoint()->ActiveSelf());
    point->ChangeLineColor(Engine::Color::Red());
    EXPECT_EQ(point->Line()->endColor, Engine::Color::Red());
    group->ActivateMovePoint(false);
    // Switching the move point off has to reach the object that carries the line, not just empty
    // its positions.
    EXPECT_FALSE(point->Line()->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace UnitsTests
