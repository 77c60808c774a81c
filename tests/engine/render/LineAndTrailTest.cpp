// Polylines keep the points they are given; trails take their object's
// path and let it fade after their time.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class LineAndTrailTest : public ZembrantTest::EngineTest {};

TEST_F(LineAndTrailTest, ALineHoldsItsPointsAndRefusesIndicesOutsideThem) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {1, 2, 0});
    line->SetPosition(1, {3, 4, 0});
    EXPECT_EQ(line->GetPosition(1), Vector3(3, 4, 0));
    // Two points make 0 and 1 the valid indices, so 2 is the first one past the end.
    EXPECT_THROW(line->SetPosition(2, {}), std::out_of_range);
    // EXPECT_THROW would check only the type; catching by hand lets the test compare the message,
    // and FAIL covers the case where nothing is thrown.
    try {
        line->GetPosition(-1);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "LineRenderer.GetPosition: index -1 is outside 0..1");
    }
    // A negative count is treated as zero and empties the line.
    line->SetPositionCount(-3);
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(LineAndTrailTest, ATrailFollowsItsObjectAndFadesAfterItsTime) {
    auto* go = GameObject::Create("Blade");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.5f;
    // One step of 0.3 falls short of 0.5, so a point is added every second step: at 0, 0.6, 1.2,
    // 1.8 and 2.4. Ten frames take about 0.17 s, less than the trail's 0.25 s, so none has faded
    // yet.
    for (int i = 0; i < 10; ++i) {
        go->GetTransform()->SetPosition({i * 0.3f, 0, 0});
        Step();
    }
    // 2.7 units in steps of 0.3, a point whenever 0.5 has been covered.
    EXPECT_EQ(trail->PositionCount(), 5);
    Step(20);  // standing still for a third of a second
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(LineAndTrailTest, ASwitchedOffTrailStartsAfreshWhenSwitchedBackOn) {
    auto* go = GameObject::Create("Blade");
    auto* trail = go->AddComponent<TrailRenderer>();
    // With no minimum distance, even an object standing still collects points.
    trail->minVertexDistance = 0.0f;
    Step(3);
    EXPECT_GT(trail->PositionCount(), 0);
    trail->SetEnabled(false);
    go->GetTransform()->SetPosition({5, 0, 0});
    Step();
    trail->SetEnabled(true);
    // The old points are gone before the next step, so no streak joins the old place to the new
    // one at x 5.
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->emitting = false;
    Step();
    EXPECT_EQ(trail->PositionCount(), 0) << "a trail that is not emitting takes no points";
}

}  // namespace
