// The bar a hit unit shows: its colour by team, the front fill at once and
// the trailing fill within a second, restarted by every blow, one release,
// and the anchor it follows.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/units/ui/UnitHealthBar.h"
#include "tests/game/units/UnitsTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::UnitHealthBar;
using Vexil::Mendro::ECampTeam;

class HealthBarTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        // One step is now a tenth of a second, so the step counts below read as tenths.
        UseFrameRate(10);
        canvas = Engine::GameObject::Create("Canvas", true)->GetTransform();
        anchor = Engine::GameObject::Create("Anchor")->GetTransform();
        bar = Engine::Assets::Instantiate<UnitHealthBar>("UnitHealthBar");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the bar
        // without checking it.
        ASSERT_NE(bar, nullptr);
    }

    float Front() const { return bar->FrontFill()->fillAmount; }
    float Late() const { return bar->LateFill()->fillAmount; }

    Engine::Transform* canvas = nullptr;
    Engine::Transform* anchor = nullptr;
    UnitHealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, GreenForHumansRedForZombiesAgainAtEveryShow) {
    bar->Show(ECampTeam::Human, canvas, anchor);
    EXPECT_EQ(bar->FrontFill()->color, Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(bar->GetTransform()->Parent(), canvas);
    // Shown again without a release in between: the colour must be set at each show, not only at
    // the first.
    bar->Show(ECampTeam::Zombie, canvas, anchor);
    EXPECT_EQ(bar->FrontFill()->color, Engine::Color(1, 0, 0, 1));
}

TEST_F(HealthBarTest, TheTrailingFillCatchesUpInASecondAndRestartsAtEachBlow) {
    bar->Show(ECampTeam::Human, canvas, anchor);
    // The arguments are the damage, the health before the blow and the full health: (100 - 20) /
    // 100 gives the 0.8 below.
    bar->Refresh(20, 100, 100);
    EXPECT_FLOAT_EQ(Front(), 0.8f);
    Step(5);  // half a second
    // Halfway from 1.0 to 0.8. A step moves the fill by 0.02, so the tolerance is just over half a
    // step.
    EXPECT_NEAR(Late(), 0.9f, 0.011f);
    bar->Refresh(30, 80, 100);
    EXPECT_FLOAT_EQ(Front(), 0.5f);
    Step();
    // The new run starts at 80 / 100 and loses 0.3 in a second, 0.03 a step. Going on from the 0.9
    // it had reached would give about 0.86 and fail.
    EXPECT_NEAR(Late(), 0.8f - 0.03f, 0.011f) << "from the health before the second blow";
    // Eleven steps since the second blow, past the full second, so the fill rests exactly on its
    // end value.
    Step(10);
    EXPECT_FLOAT_EQ(Late(), 0.5f);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf()) << "the bar stays until it is released";
}

// The fill images draw a fill below zero as empty.
TEST_F(HealthBarTest, ABlowBelowZeroLeavesAnEmptyBar) {
    bar->Show(ECampTeam::Zombie, canvas, anchor);
    bar->Refresh(50, 20, 100);
    // (20 - 50) / 100 is -0.3: the fill is passed on without clamping.
    EXPECT_LT(Front(), 0.0f);
    Step(12);
    EXPECT_LE(Late(), 0.0f);
}

TEST_F(HealthBarTest, ReleaseTellsItsSubscriberOnceAndHides) {
    bar->Show(ECampTeam::Human, canvas, anchor);
    int released = 0;
    bar->OnReleaseHealthBar.Add([&](UnitHealthBar* released_bar) {
        EXPECT_EQ(released_bar, bar);
        ++released;
    });
    bar->Release();
    // The second call finds the bar already released and must not tell the subscriber again, or a
    // pool listening here would take the same bar back twice.
    bar->Release();
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
}

TEST_F(HealthBarTest, TheBarFollowsItsAnchorAfterTheFramesUpdates) {
    bar->Show(ECampTeam::Human, canvas, anchor);
    anchor->SetPosition(Engine::Vector3(2, 3, 0));
    // The anchor moved before this step, and the bar must be there by its end, not a frame late.
    Step();
    Engine::Vector3 at = bar->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 3.0f);
}

}  // namespace
}  // namespace UnitsTests
