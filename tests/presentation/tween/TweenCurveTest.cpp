/*
 * Runs tweens on a curve asset with odd contents, to show how DoTween looks curves up and what it
 * does with factors outside 0 to 1 or with a missing curve. Values plays one float tween on a
 * curve and returns what it reported, so most tests compare five numbers. LiveCopies counts the
 * root objects that carry a DoTweenManager, which tweens create when they need one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/tween/DoTween.h"
#include "presentation/tween/DoTweenManager.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using Engine::Vector3;
using Quarn::Tween::DoTween;
using Quarn::Tween::DoTweenManager;
using Quarn::Tween::ETweenCurveType;

// The fixtures' curve asset: EaseInSine twice, CreateApple leaving 0..1 and
// no ShineCurve.
class TweenCurveTest : public FixtureTest {
protected:
    // Runs 0 to 100 over 1 s, so a value reads as the curve's factor in percent at progress 0,
    // 0.25, 0.5 and 0.75. The fifth value is the end value, which does not come from the curve.
    std::vector<float> Values(ETweenCurveType curve) {
        std::vector<float> values;
        auto task =
            DoTween::DOFloatAsync(0.0f, 100.0f, 1.0f, curve, [&](float v) { values.push_back(v); });
        Step(4);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return values;
    }

    static size_t LiveCopies() {
        size_t copies = 0;
        for (Engine::GameObject* root : Engine::World::Roots()) {
            // A destroyed object may still be among the roots until its removal, so one that is
            // pending is not counted as live.
            if (root->GetComponent<DoTweenManager>() != nullptr && !root->IsPendingDestroy())
                ++copies;
        }
        return copies;
    }
};

TEST_F(TweenCurveTest, TheFirstCurveOfANameWins) {
    // The first of the two curves gives 0.25 at each sampled point, hence 25 four times. The final
    // 100 is written without asking the curve.
    EXPECT_EQ(Values(ETweenCurveType::EaseInSine),
              (std::vector<float>{25.0f, 25.0f, 25.0f, 25.0f, 100.0f}));
}

TEST_F(TweenCurveTest, AFactorOutsideZeroToOneMovesNoFurtherThanTheEnds) {
    // The raw factors at progress 0.25 and 0.5 are -1 and 2. Unlimited they would give -100 and
    // 200; the interpolation holds them at 0 and 100.
    EXPECT_EQ(Values(ETweenCurveType::CreateApple),
              (std::vector<float>{0.0f, 0.0f, 100.0f, 100.0f, 100.0f}));
}

TEST_F(TweenCurveTest, TheCurveDrivenArcUsesTheRawCurveValue) {
    auto* object = Engine::GameObject::Create("Arc");
    // The height is computed as (raw * 4) * (1 - raw) * height, without limiting raw. Both -1 and
    // 2 therefore give -8, below the path, although x stays within 0 and 4.
    auto task = DoTween::DOMoveAlongParabola_TimeBaseAsync(object->GetTransform(), Vector3(0, 0, 0),
                                                           Vector3(4, 0, 0), 1.0f, 1.0f, false,
                                                           ETweenCurveType::CreateApple);
    Step();  // raw value -1: the travel stays at the start, the arc dips
    EXPECT_EQ(object->GetTransform()->Position().x, 0.0f);
    EXPECT_FLOAT_EQ(object->GetTransform()->Position().y, (-1.0f * 4.0f) * 2.0f);
    Step();  // raw value 2: the travel stops at the end
    EXPECT_EQ(object->GetTransform()->Position().x, 4.0f);
    EXPECT_FLOAT_EQ(object->GetTransform()->Position().y, (2.0f * 4.0f) * -1.0f);
}

TEST_F(TweenCurveTest, AMissingCurveIsLoggedAtEveryStartAndRunsStraight) {
    EXPECT_EQ(Values(ETweenCurveType::ShineCurve),
              (std::vector<float>{0.0f, 25.0f, 50.0f, 75.0f, 100.0f}));
    Values(ETweenCurveType::ShineCurve);
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Curve Type : 'ShineCurve' not found.",
                                        "Curve Type : 'ShineCurve' not found."}));
    Log().Clear();
    // 42 has no name in the enum, so the message shows the number.
    Values(static_cast<ETweenCurveType>(42));
    EXPECT_TRUE(Log().Contains("Curve Type : '42' not found."));
}

TEST_F(TweenCurveTest, TheLiveCopyIsMadeOnceAndAgainAfterItIsDestroyed) {
    EXPECT_EQ(LiveCopies(), 0u);
    Values(ETweenCurveType::Linear);
    Values(ETweenCurveType::Linear);
    EXPECT_EQ(LiveCopies(), 1u);
    for (Engine::GameObject* root : Engine::World::Roots()) {
        if (root->GetComponent<DoTweenManager>() != nullptr)
            Engine::Destroy(root);
    }
    // Lets the destruction take effect. The next tween must then build a new copy, and its first
    // value of 25 shows that this copy has the asset's curves again.
    Step();
    EXPECT_EQ(LiveCopies(), 0u);
    EXPECT_EQ(Values(ETweenCurveType::EaseInSine).front(), 25.0f);
    EXPECT_EQ(LiveCopies(), 1u);
}

}  // namespace
}  // namespace PresentationTests
