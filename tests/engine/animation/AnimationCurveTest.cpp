/*
 * Checks curve evaluation against values worked out by hand, and the reading of curves and named
 * curve sets from JSON. Between two keys a curve is a cubic Hermite segment whose tangents scale
 * with the time between the keys, and outside its keys it holds the nearest end value. The later
 * tests load a set through the asset system and look curves up by name.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../assets/AssetTestFixture.h"
#include "engine/animation/CurveSet.h"
#include "engine/assets/Assets.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

struct Sample {
    float time;
    float expected;
};

void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples) {
    for (const auto& s : samples)
        EXPECT_NEAR(curve.Evaluate(s.time), s.expected, 1e-5f) << "at " << s.time;
}

// Expected values worked by hand from the cubic Hermite basis:
// h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2.
TEST(AnimationCurveTest, FlatTangentsEaseInAndOut) {
    // Keys given only a time and a value have flat tangents, so just the value terms count: at s =
    // 0.25, h01 = -2/64 + 3/16 = 0.15625.
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1)});
    ExpectSamples(curve, {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}});
}

TEST(AnimationCurveTest, TangentsScaleWithTheSegmentLength) {
    // Segment of length 2: out tangent 2 at the first key, flat at the second.
    AnimationCurve curve({Keyframe(0, 0, 0, 2), Keyframe(2, 1, 0, 0)});
    // s = 0.5: h10 * 2 * 2 + h01 * 1 = 0.125 * 4 + 0.5
    // s = 0.25: h10 * 4 + h01 = 0.140625 * 4 + 0.15625
    ExpectSamples(curve, {{1, 1.0f}, {0.5f, 0.71875f}});
}

TEST(AnimationCurveTest, KeysAreHitExactlyAndTheEndsHoldOutsideTheRange) {
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 2), Keyframe(2, 0)});
    ExpectSamples(curve, {{1, 2}, {1.5f, 1}, {2, 0}, {-3, 0}, {7, 0}});
    // Ends that are not zero show that the end value is held, where the curve above could not tell
    // that from falling to zero.
    AnimationCurve rising({Keyframe(-1, 5), Keyframe(1, 9)});
    ExpectSamples(rising, {{-10, 5}, {10, 9}});
    // One key makes a constant, and a curve without keys gives zero everywhere.
    ExpectSamples(AnimationCurve({Keyframe(0.5f, 3)}), {{-1, 3}, {0.5f, 3}, {4, 3}});
    ExpectSamples(AnimationCurve(), {{0, 0}, {1, 0}});
}

TEST(AnimationCurveTest, ALinearCurveIsAStraightLine) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 1, 1), {{0.3f, 0.3f}, {0.9f, 0.9f}});
    // The slope is (10 - 2) / 4 = 2, so time 1 gives 4. Time 5 lies past the last key and holds
    // 10.
    ExpectSamples(AnimationCurve::Linear(0, 2, 4, 10), {{1, 4}, {3, 8}, {5, 10}});
}

TEST(AnimationCurveTest, KeysKeepTimeOrderWhateverOrderTheyCameIn) {
    AnimationCurve curve({Keyframe(1, 1), Keyframe(0, 0)});
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    // AddKey returns the index at which the key landed, here 1, between the keys at 0 and 1.
    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 4)), 1u);
    ExpectSamples(curve, {{0.5f, 4}});
}

TEST(AnimationCurveTest, CurvesReadFromEitherKeyForm) {
    // The short form lists time, value, in tangent and out tangent. Tangents of 1 match the slope
    // between the keys, so the curve is a straight line.
    auto array = Engine::Json::parse("[[0, 0, 1, 1], [1, 1, 1, 1]]").get<AnimationCurve>();
    auto objects = Engine::Json::parse(
                       R"({"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                    {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]})")
                       .get<AnimationCurve>();
    EXPECT_EQ(array.Keys(), objects.Keys());
    ExpectSamples(objects, {{0.4f, 0.4f}});
    for (const char* bad : {R"("curve")", "[[0]]", R"([{"time": 0}])", R"([["a", 1]])"})
        EXPECT_ANY_THROW(Engine::Json::parse(bad).get<AnimationCurve>()) << bad;
}

class CurveSetTest : public ZembrantTest::AssetTest {};

TEST_F(CurveSetTest, ACurveSetAssetFindsItsCurvesByName) {
    auto set = Engine::Assets::Load<Engine::CurveSet>("Easing").asset;
    ASSERT_EQ(set->Curves().size(), 2u);
    EXPECT_EQ(set->Curves()[0].first, "Linear");
    ExpectSamples(*set->Find("Linear"), {{0.4f, 0.4f}});
    // s = 0.5, span 1: h01 * 1 + h11 * 2 = 0.5 - 0.125 * 2
    ExpectSamples(*set->Find("EaseIn"), {{0.5f, 0.25f}, {1, 1}});
    // An unknown name gives null and does not throw, so callers must check.
    EXPECT_EQ(set->Find("Bounce"), nullptr);
}

TEST(CurveSetParseTest, AMalformedSetNamesItsCurve) {
    // Curves must sit under \"curves\", so a name at the top level is refused.
    EXPECT_THROW(Engine::CurveSet::FromJson(Engine::Json::parse(R"({"Linear": []})")),
                 std::runtime_error);
    try {
        Engine::CurveSet::FromJson(Engine::Json::parse(R"({"curves": {"Wobble": [[0]]}})"));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("curve 'Wobble'"), std::string::npos) << e.what();
    }
}

}  // namespace
