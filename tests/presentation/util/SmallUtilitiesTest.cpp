/*
 * Exercises small helpers for weighted choice, colours, cameras, stored preferences and rectangles
 * against the engine that the fixture brings up. Most tests act through a helper and then read the
 * result back from the engine, or the other way round, to show that the helper keeps no state
 * apart from it. The random tests draw from the engine's shared source, so they either use bounds
 * wide enough for chance or seed it first. The camera fit runs once per screen size, which is put
 * into the engine's configuration.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "presentation/util/CameraUtil.h"
#include "presentation/util/ColorUtil.h"
#include "presentation/util/PlayerPrefsHelper.h"
#include "presentation/util/RandomUitl.h"
#include "presentation/util/TransformUtil.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using Quarn::Util::CameraUtil;
using Quarn::Util::ColorUtil;
using Quarn::Util::RandomUitl;

class SmallUtilitiesTest : public PresentationTest {};

TEST_F(SmallUtilitiesTest, WeightedChoiceFollowsItsWeights) {
    // With no positive weight the last index is the answer, here 1 of 0 and 1; an empty list has
    // no index to give and yields -1.
    std::vector<int32_t> zeros{0, 0};
    std::vector<int32_t> single{5};
    std::vector<float> skipFirst{0.0f, 1.0f, 0.0f};
    std::vector<int32_t> none;
    std::array<int, 2> counts{0, 0};
    std::vector<float> oneToThree{1.0f, 3.0f};
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(RandomUitl::RandomWeightChoose(zeros), 1);
        EXPECT_EQ(RandomUitl::RandomWeightChoose(single), 0);
        EXPECT_EQ(RandomUitl::RandomWeightChoose(skipFirst), 1);
        ++counts[static_cast<size_t>(RandomUitl::RandomWeightChoose(oneToThree))];
    }
    EXPECT_EQ(RandomUitl::RandomWeightChoose(none), -1);
    // Weights 1 and 3 share 400 draws as about 100 and 300. Asking only for more than double, and
    // for more than 50 of the rarer one, leaves room for chance while still catching an even split
    // or an ignored weight.
    EXPECT_GT(counts[1], counts[0] * 2);
    EXPECT_GT(counts[0], 50);
}

// A draw of exactly 1 would land past the only positive weight, so (1, 0)
// could give 1: a chance of 0 that happens. With seed 9 the shared source's
// 489004th raw value is the one whose unit value is exactly 1.
TEST_F(SmallUtilitiesTest, AWeightOfZeroIsNeverDrawnWhileAnotherIsPositive) {
    // The seed and the number of discarded draws belong together: 489003 values are thrown away so
    // that the choice below takes the 489004th. An extra draw in between would miss the edge case,
    // and the test would pass without testing it.
    Engine::Random::InitState(9);
    for (int i = 0; i < 489003; ++i)
        Engine::Random::Value();
    std::vector<float> certain{1.0f, 0.0f};
    EXPECT_EQ(RandomUitl::RandomWeightChoose(certain), 0);
    // The positive weights already add up to 1, so a draw at the top of the range is the one that
    // could slip into the zeros behind them.
    std::vector<float> trailingZeros{0.25f, 0.75f, 0.0f, 0.0f};
    for (int i = 0; i < 2000; ++i)
        ASSERT_LT(RandomUitl::RandomWeightChoose(trailingZeros), 2);
}

TEST_F(SmallUtilitiesTest, ProjectileColoursComeFromThePalette) {
    std::set<uint32_t> seen;
    const std::array<Quarn::Util::Color32, 5> palette{ColorUtil::Purple, ColorUtil::Orange,
                                                      ColorUtil::NeonGreen, ColorUtil::Pink,
                                                      ColorUtil::SkyBlue};
    // If the five colours are equally likely, the chance that one is missing after 200 draws is
    // about 5 * 0.8^200, far too small to matter.
    for (int i = 0; i < 200; ++i) {
        auto c = ColorUtil::RandomProjectTileColor();
        EXPECT_NE(std::find(palette.begin(), palette.end(), c), palette.end());
        // The four channels are packed into one integer because a set needs an ordering; each
        // takes its own eight bits, so different colours cannot collide.
        seen.insert(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(SmallUtilitiesTest, TheMainCameraIsRegisteredWithTheUiCamera) {
    auto* world = Engine::GameObject::Create("Main Camera");
    world->SetTag("MainCamera");
    auto* main = world->AddComponent<Engine::Camera>();
    auto* ui = Engine::GameObject::Create("UI Camera")->AddComponent<Engine::Camera>();
    // A tagged camera in the scene is not enough: the main camera stays null until the
    // registration call has run.
    EXPECT_EQ(CameraUtil::MainCamera(), nullptr);
    // Only the UI camera is handed over, so the main one has to be found in the scene, where its
    // tag sets it apart.
    CameraUtil::SetMainCameraInfo(ui);
    EXPECT_EQ(CameraUtil::MainCamera(), main);
    EXPECT_EQ(CameraUtil::UICamera(), ui);
    EXPECT_EQ(CameraUtil::MinOrthographicSize, 14.0f);
    EXPECT_EQ(CameraUtil::MaxOrthographicSize, 30.0f);
}

TEST_F(SmallUtilitiesTest, PrefsHelperIsTheStoreUnderTheSameKey) {
    PlayerPrefsHelper::SetBool("flag", true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("flag"), 1);
    // A bool is stored as an integer, and 7 shows that reading accepts other non-zero values than
    // the 1 that writing produces.
    Engine::PlayerPrefs::SetInt("flag", 7);
    EXPECT_TRUE(PlayerPrefsHelper::GetBool("flag"));
    PlayerPrefsHelper::SetString("name", "zed");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("name"), "zed");
    EXPECT_EQ(PlayerPrefsHelper::GetFloat("absent", 2.5f), 2.5f);
    PlayerPrefsHelper::DeleteKey("flag");
    // After the deletion the key is absent, and a bool read without a default gives false.
    EXPECT_FALSE(PlayerPrefsHelper::GetBool("flag"));
}

TEST_F(SmallUtilitiesTest, CopyRectTransformPutsOneRectangleOnAnother) {
    auto* source = Engine::GameObject::Create("Source", true)->GetRectTransform();
    source->SetPivot({0, 1});
    source->SetAnchorMin({0.2f, 0.3f});
    source->SetAnchorMax({0.4f, 0.5f});
    source->SetSizeDelta({120, 80});
    source->SetLocalScale({2, 2, 1});
    // The values differ from one another, so a copy that swaps two fields or leaves one at its
    // default is noticed.
    source->SetPosition({5, 6, 0});
    auto* target = Engine::GameObject::Create("Target", true)->GetRectTransform();
    Quarn::Util::TransformUtil::CopyRectTransform(target, source);
    EXPECT_EQ(target->Pivot(), source->Pivot());
    EXPECT_EQ(target->AnchorMin(), source->AnchorMin());
    EXPECT_EQ(target->AnchorMax(), source->AnchorMax());
    EXPECT_EQ(target->SizeDelta(), source->SizeDelta());
    EXPECT_EQ(target->LocalScale(), source->LocalScale());
    // The position gets a tolerance because, unlike the fields above, it may pass through anchor
    // and pivot arithmetic and pick up rounding error.
    EXPECT_NEAR(target->Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(target->Position().y, 6.0f, 1e-4f);
}

struct ScreenCase {
    int width, height;
    // Factor on the orthographic size. For 1080 x 2340 it is 0.5625 / 0.4615, about 1.219, so a
    // size of 10 becomes about 12.19 and the full 9:16 width stays in view. 1200 x 1920 is wider,
    // at 0.625, and keeps a factor of 1.
    float expectedFactor;
};

class CameraFit : public PresentationTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The fitting call takes no screen size, so the screen must be set in the engine's
    // configuration.
    void Configure(Engine::RuntimeConfig& config) override {
        config.backend.width = GetParam().width;
        config.backend.height = GetParam().height;
    }
};

TEST_P(CameraFit, ANarrowerScreenWidensTheViewAndAWiderOneKeepsIt) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->orthographicSize = 10.0f;
    CameraUtil::SetCameraResolution(camera, 9.0f, 16.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f * GetParam().expectedFactor);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraFit,
    ::testing::Values(ScreenCase{1080, 2340, (9.0f / 16.0f) / (1080.0f / 2340.0f)},
                      ScreenCase{1200, 1920, 1.0f}, ScreenCase{1080, 1920, 1.0f}));

}  // namespace
}  // namespace PresentationTests
