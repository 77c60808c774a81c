// The tree-merge popup: the new tree with its name and food effect, the
// merged trees, its animation and the glow of the new tree.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/popups/MergeTreePopup.h"
#include "tests/game/popups/PopupTestSupport.h"

namespace PopupTests {
namespace {

using Quarn::Popup::MergeTreePopup;

// Drives the real tree-merge popup through its own calls and checks what its images, texts,
// animator and material hold afterwards. SetUp loads the configuration and the English texts
// before it creates the popups, then takes this one from the manager. The tests that depend on a
// paused game open it with ShowPopup; the others call it without showing it. Animation and glow
// move on as Step runs frames of a quarter of a second.
class MergeTreePopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        LoadConfig();
        LoadEnglish();
        InitializePopups();
        _popup = Get<MergeTreePopup>(EPopup::TreeMergePopup);
        ASSERT_NE(_popup, nullptr);
    }

    MergeTreePopup* _popup = nullptr;
};

TEST_F(MergeTreePopupTest, ItClosesOnlyThroughItsEnterButtonAndKeepsTheTreeMaterial) {
    EXPECT_FALSE(_popup->ExitButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(_popup->Canvas()->sortingLayerName, "UI");
    ASSERT_NE(_popup->Material(), nullptr);
    // Comparing identity, not content, shows that a glow value written to Material() lands on the
    // material the tree image draws with.
    EXPECT_EQ(_popup->Material(), _popup->TreeImage()->material);
}

TEST_F(MergeTreePopupTest, TheViewShowsTheTreesTheNameAndTheFoodWordPlusTheEffect) {
    auto tree = std::make_shared<Engine::Sprite>();
    auto merged = std::make_shared<Engine::Sprite>();
    _popup->SetPopupView(tree, merged, "Golden Apple Tree", "25");
    EXPECT_EQ(_popup->TreeImage()->sprite, tree);
    // Fatal on purpose of the loop below: over an empty list it would pass without checking an
    // image.
    ASSERT_EQ(_popup->MergeTreeImages().size(), 2u);
    for (const auto& image : _popup->MergeTreeImages())
        EXPECT_EQ(image->sprite, merged);
    EXPECT_EQ(_popup->TreeNameText()->GetText(), "Golden Apple Tree") << "already translated";
    EXPECT_EQ(_popup->TreeEffectText()->GetText(), "Food+25");
    const auto& language = Translations::Instance()->CurrentAsset();
    EXPECT_EQ(_popup->TreeEffectText()->font, language->Font());
    EXPECT_EQ(_popup->TreeNameText()->fontSharedMaterial, language->GetFontMaterial(2));
}

TEST_F(MergeTreePopupTest, TheEffectAnimationRunsWhileTheGameIsPausedAndEndsOnTheNewTree) {
    Manager().ShowPopup(EPopup::TreeMergePopup);
    ASSERT_EQ(TimeScale(), 0.0f);
    // False plays the effect state; true, as in the next test, goes to the skip state instead.
    _popup->SetAnimation(false);
    Step(1);
    EXPECT_TRUE(_popup->Animator()->GetCurrentAnimatorStateInfo().IsName("effect"));
    Step(8);  // two seconds
    EXPECT_TRUE(_popup->Animator()->GetCurrentAnimatorStateInfo().IsName("done"));
    for (const auto& image : _popup->MergeTreeImages())
        EXPECT_FALSE(image->GetGameObject()->ActiveSelf()) << "merged into the new tree";
    EXPECT_EQ(_popup->TreeImage()->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(MergeTreePopupTest, SkippingShowsTheResultAtOnce) {
    _popup->SetAnimation(true);
    Step(1);
    EXPECT_TRUE(_popup->Animator()->GetCurrentAnimatorStateInfo().IsName("skip"));
}

// Four frames a second: the half-second glow takes two frames of real time.
TEST_F(MergeTreePopupTest, TheGlowMovesToItsValueInHalfASecondOfRealTime) {
    Manager().ShowPopup(EPopup::TreeMergePopup);
    _popup->Glow(1);
    Step(1);
    // One frame is 0.25 s of the 0.5 s, so a linear move from 0 to 1 stands at 0.5.
    EXPECT_FLOAT_EQ(_popup->Material()->GetFloat("_Glow"), 0.5f);
    Step(1);
    EXPECT_EQ(_popup->Material()->GetFloat("_Glow"), 1.0f);
    // A target below the current value takes the same two frames back down.
    _popup->Glow(0);
    Step(2);
    EXPECT_EQ(_popup->Material()->GetFloat("_Glow"), 0.0f);
}

}  // namespace
}  // namespace PopupTests
