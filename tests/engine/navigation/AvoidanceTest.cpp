// Agents crossing: the less important one (the higher avoidancePriority)
// gives way; equals both give a little, each to its right; a crowd at one
// point is pushed apart without the important agent being pushed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/World.h"
#include "tests/engine/navigation/NavigationScene.h"

namespace {

using namespace Engine;
using ZembrantTest::NavigationTest;

class AvoidanceTest : public NavigationTest {};

// One head-on meeting. Giving way means straying more than 0.3 from the straight line between
// start and goal.
struct Crossing {
    int eastPriority;
    int westPriority;
    bool eastGivesWay;
    bool westGivesWay;
};

TEST_F(AvoidanceTest, TheLessImportantAgentGivesWay) {
    const Crossing cases[] = {
        {10, 60, false, true},
        {60, 10, true, false},
        {50, 50, true, true},
    };
    for (const Crossing& c : cases) {
        SCOPED_TRACE(std::to_string(c.eastPriority) + " meets " + std::to_string(c.westPriority));
        // Clears away the last case's agents, which would stand in the way. The surface goes too,
        // so it is made again and given a Step to build before the agents come.
        World::Clear();
        Field();
        Step();
        auto* east = Walker("east", {-8, 0}, c.eastPriority);
        auto* west = Walker("west", {8, 0}, c.westPriority);
        east->SetDestination({8, 0, 0});
        west->SetDestination({-8, 0, 0});
        float eastAside = 0.0f;
        float westAside = 0.0f;
        float eastLowest = 0.0f;
        float westHighest = 0.0f;
        // Starts above the 16 units between the two agents, so the first frame replaces it. Both
        // paths run along y = 0, which makes the y values gathered here the distance each agent
        // was pushed aside.
        float closest = 100.0f;
        for (int frame = 0; frame < 400; ++frame) {
            Step();
            eastAside = std::max(eastAside, std::fabs(At(east).y));
            westAside = std::max(westAside, std::fabs(At(west).y));
            eastLowest = std::min(eastLowest, At(east).y);
            westHighest = std::max(westHighest, At(west).y);
            closest = std::min(closest, (At(east) - At(west)).Magnitude());
        }
        EXPECT_GT(closest, 0.9f) << "they pass without walking through each other";
        EXPECT_EQ(eastAside > 0.3f, c.eastGivesWay) << "east strayed " << eastAside;
        EXPECT_EQ(westAside > 0.3f, c.westGivesWay) << "west strayed " << westAside;
        EXPECT_TRUE(Arrived(east) && Arrived(west)) << "both arrive in the end";
        if (c.eastGivesWay && c.westGivesWay) {
            // East walks toward +x, so its right is -y; west faces the other way and its right is
            // +y.
            EXPECT_LT(eastLowest, -0.3f) << "east keeps to its right";
            EXPECT_GT(westHighest, 0.3f) << "west keeps to its right";
        }
    }
}

TEST_F(AvoidanceTest, ACrowdAtOnePointIsPushedApartAroundTheImportantAgent) {
    Field();
    Step();
    auto* important = Walker("important", {0, 0}, 0);
    std::vector<NavMeshAgent*> crowd;
    for (int i = 0; i < 6; ++i) {
        // 1.047 radians is about 60 degrees, which spaces the six agents evenly on a circle of
        // radius 4.
        float angle = static_cast<float>(i) * 1.047f;
        crowd.push_back(Walker("crowd", {4 * std::cos(angle), 4 * std::sin(angle)}, 90));
        crowd.back()->SetDestination({0, 0, 0});
    }
    // This agent already stands on the shared goal, so any distance from it at the end comes from
    // being pushed.
    important->SetDestination({0, 0, 0});
    Step(300);
    EXPECT_LT(At(important).Magnitude(), 0.05f) << "nobody pushes the important one";
    for (auto* a : crowd) {
        EXPECT_GT((At(a) - At(important)).Magnitude(), 0.9f);
        for (auto* b : crowd) {
            // An agent's distance to itself is 0 and would fail the check.
            if (a != b) {
                EXPECT_GT((At(a) - At(b)).Magnitude(), 0.8f);
            }
        }
    }
}

}  // namespace
