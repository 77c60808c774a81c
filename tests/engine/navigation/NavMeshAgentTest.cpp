// Agents on a field with walls: the way round an obstacle, stopping within
// the stopping distance, destinations off the surface or cut off from it,
// the planning flag, and agents moved by other code.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/engine/navigation/NavigationScene.h"

namespace {

using namespace Engine;
using ZembrantTest::NavigationTest;

class NavMeshAgentTest : public NavigationTest {};

TEST_F(NavMeshAgentTest, AnAgentWalksRoundAWallAndStopsWithinItsStoppingDistance) {
    auto* wall = Wall({0, 0}, {1, 12});  // from y = -6 to 6
    Field();
    Step();  // the surface builds at Start
    auto* agent = Walker("walker", {-8, 0});
    agent->stoppingDistance = 0.5f;
    agent->speed = 4.0f;
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // SetDestination accepts the goal but leaves the planning to a later Step.
    EXPECT_TRUE(agent->PathPending());
    float widest = 0.0f;
    int frames = 0;
    while (!Arrived(agent) && frames++ < 900) {
        Step();
        Vector2 p = At(agent);
        widest = std::max(widest, std::fabs(p.y));
        // Checked on every frame, because an agent that cut through the wall would still arrive
        // and pass the checks after the loop.
        EXPECT_FALSE(wall->OverlapPoint(p)) << "walked into the wall at " << p.x << ", " << p.y;
    }
    ASSERT_TRUE(Arrived(agent)) << "still " << agent->RemainingDistance() << " to go";
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    // The wall ends at y = 6 and y = -6, so only a path round one of its ends gets beyond 6.
    EXPECT_GT(widest, 6.0f) << "it went round the end of the wall";
    EXPECT_LE((At(agent) - Vector2(8, 0)).Magnitude(), 0.5f + 0.05f);
    Vector2 stood = At(agent);
    Step(30);
    EXPECT_EQ(At(agent), stood) << "an arrived agent stands still";
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
}

TEST_F(NavMeshAgentTest, ADestinationOffTheSurfaceIsItsNearestPoint) {
    Field();
    Step();
    auto* agent = Walker("walker", {0, 0});
    ASSERT_TRUE(agent->SetDestination({50, 0, 0}));
    Vector3 d = agent->Destination();
    // The goal at x = 50 is accepted and moved to the surface: half of the 20-wide field is 10,
    // less about 0.5 of margin.
    EXPECT_NEAR(d.x, 9.5f, 0.15f) << "the field's edge less the agents' margin";
    EXPECT_NEAR(d.y, 0.0f, 0.15f);
    ASSERT_TRUE(StepUntil([&] { return Arrived(agent); }, 600));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(At(agent).x, d.x, 0.05f);
}

TEST_F(NavMeshAgentTest, ADestinationCutOffIsReportedAndTheAgentStopsAtTheWall) {
    // It reaches from y = -15 to 15 while the field ends at -10 and 10, so there is no way round.
    Wall({0, 0}, {1, 30});  // splits the field in two
    Field();
    Step();
    auto* agent = Walker("walker", {-6, 2});
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({6, 2, 0}));
    Step(400);
    EXPECT_FALSE(agent->PathPending());
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathPartial);
    // The wall's near face is at x = -0.5. An agent held there has at least 6.5 units left to x =
    // 6, so the remaining distance stays far above its stopping distance of 0.5.
    EXPECT_LT(At(agent).x, -0.5f) << "never through the wall";
    EXPECT_GT(At(agent).x, -1.5f) << "as near as it can get";
    EXPECT_GT(agent->RemainingDistance(), 5.0f) << "the gap still counts: it has not arrived";
    EXPECT_FALSE(Arrived(agent));
}

TEST_F(NavMeshAgentTest, WithoutASurfaceAnAgentStandsAndSaysSo) {
    auto* agent = Walker("walker", {0, 0});
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    // Infinity keeps the usual test against the stopping distance false, so an agent without a
    // path does not pass for one that has arrived.
    EXPECT_EQ(agent->RemainingDistance(), std::numeric_limits<float>::infinity());
    Step(10);
    EXPECT_EQ(At(agent), Vector2(0, 0));
    Field();
    // The same agent gets onto the surface once it is built and need not be created again.
    Step(2);
    EXPECT_TRUE(agent->IsOnNavMesh()) << "it stands once a surface is built";
    EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
}

TEST_F(NavMeshAgentTest, AnAgentTooFarFromTheSurfaceWarnsOnce) {
    Field();
    Step();
    // The field's nearest corner is (10, 10), about 42 units away.
    auto* agent = Walker("lost", {40, 40});
    // Several frames, so that a warning repeated each frame would be counted more than once.
    Step(5);
    EXPECT_FALSE(agent->IsOnNavMesh());
    size_t warnings = 0;
    // The comparison is made before the addition, so each matching line adds 1.
    for (const auto& line : Log().Texts(LogLevel::Warning))
        warnings += line.find("NavMeshAgent on 'lost' is not close enough") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
    EXPECT_TRUE(agent->Warp({3, 3, 0}));
    EXPECT_EQ(At(agent), Vector2(3, 3));
}

TEST_F(NavMeshAgentTest, AMovedDestinationAlongTheWayNeedsNoNewPlan) {
    Field();
    Step();
    auto* agent = Walker("walker", {-8, 0});
    agent->SetDestination({8, 0, 0});
    Step();
    EXPECT_FALSE(agent->PathPending());
    // The new goal is about 0.58 from the old one, 0.5 back and 0.3 up. The end of the finished
    // path is moved there inside the call, with no plan left pending.
    agent->SetDestination({7.5f, 0.3f, 0});
    EXPECT_FALSE(agent->PathPending()) << "a chased target slides the end of the path";
    EXPECT_NEAR(agent->Destination().x, 7.5f, 1e-3f);
    float before = agent->RemainingDistance();
    // The field is open, so the way left is the straight line. It is read before another Step,
    // which shows that the new end counts at once.
    EXPECT_NEAR(before, (Vector2(7.5f, 0.3f) - At(agent)).Magnitude(), 0.05f);
    agent->SetDestination({7.5f, 0.3f, 0});
    EXPECT_FALSE(agent->PathPending()) << "the same destination again changes nothing";
}

TEST_F(NavMeshAgentTest, StoppingHoldsTheAgentAndResumingGoesOn) {
    Field();
    Step();
    auto* agent = Walker("walker", {-8, 0});
    agent->SetDestination({8, 0, 0});
    Step(10);
    agent->isStopped = true;
    Vector2 held = At(agent);
    Step(20);
    EXPECT_EQ(At(agent), held);
    // The destination is not set again: stopping kept it.
    agent->isStopped = false;
    EXPECT_TRUE(StepUntil([&] { return Arrived(agent); }, 600));
}

TEST_F(NavMeshAgentTest, AnAgentMovedByOtherCodeFollowsAlongTheSurface) {
    auto* wall = Wall({3, 0}, {2, 20});
    Field();
    Step();
    auto* agent = Walker("walker", {0, 0});
    Step();
    // A knock-back toward the wall: the agent follows but stays out of it.
    agent->GetTransform()->SetPosition({2.5f, 0, 0});
    Step();
    EXPECT_FALSE(wall->OverlapPoint(At(agent)));
    EXPECT_GT(At(agent).x, 1.0f);
    EXPECT_LT(At(agent).x, 2.0f);
    agent->GetTransform()->SetPosition({-5, 4, 0});
    Step();
    EXPECT_EQ(At(agent), Vector2(-5, 4)) << "a jump is followed too";
}

TEST_F(NavMeshAgentTest, RebuildingTheSurfaceKeepsAgentsOnIt) {
    auto* field = Field();
    Step();
    auto* agent = Walker("walker", {-8, 0});
    agent->SetDestination({8, 0, 0});
    Step(5);
    // Put across the path while the agent is already walking it. UpdateNavMesh takes the wall in
    // without a Step, and the agent has to find the way round without being given its destination
    // again.
    auto* wall = Wall({0, 0}, {1, 12});
    ASSERT_TRUE(field->UpdateNavMesh());
    float widest = 0.0f;
    // The condition is evaluated as the frames go by, so it also records the widest point and
    // checks the wall along the way.
    EXPECT_TRUE(StepUntil(
        [&] {
            widest = std::max(widest, std::fabs(At(agent).y));
            EXPECT_FALSE(wall->OverlapPoint(At(agent)));
            return Arrived(agent);
        },
        900));
    EXPECT_GT(widest, 6.0f) << "the new wall is walked round";
    EXPECT_LE((At(agent) - Vector2(8, 0)).Magnitude(), 0.05f);
}

TEST_F(NavMeshAgentTest, AFieldWithNothingWalkableBuildsNoSurface) {
    // At 30 x 30 it covers the whole 20 x 20 field.
    Wall({0, 0}, {30, 30});
    auto* field = Field();
    Step();
    EXPECT_FALSE(field->HasData());
    EXPECT_TRUE(Log().ContainsSubstring("NavMeshSurface on 'Field' built no surface"));
    // With a width of 0 there is no area to build on, so the call returns false and logs the
    // reason.
    field->size = {0, 5};
    EXPECT_FALSE(field->BuildNavMesh());
    EXPECT_TRUE(Log().ContainsSubstring("the field's size is not positive"));
}

TEST_F(NavMeshAgentTest, ADisabledAgentNeitherMovesNorPlans) {
    Field();
    Step();
    auto* agent = Walker("walker", {-8, 0});
    agent->SetDestination({8, 0, 0});
    Step(5);
    // Disabling drops the path, where isStopped only holds the agent on it. New destinations are
    // refused as well.
    agent->SetEnabled(false);
    Vector2 held = At(agent);
    Step(20);
    EXPECT_EQ(At(agent), held);
    EXPECT_FALSE(agent->SetDestination({0, 5, 0}));
    EXPECT_FALSE(agent->HasPath());
}

}  // namespace
