// Toasts: the canvas made on first use, pooled views that rise in real time
// and pop and fade in game time, and their place above open popups.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/data/rows/TranslationsData.h"
#include "framework/localization/LanguageAssets.h"
#include "framework/localization/Translations.h"
#include "presentation/overlays/SimpleLoadingView.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "presentation/overlays/SimpleToastMessageCanvas.h"
#include "presentation/overlays/SimpleToastMessageView.h"
#include "support/EngineTest.h"
#include "tests/presentation/PresentationTest.h"

namespace {

using namespace Quarn::SimpleToastMessage;

constexpr float FRAME = 1.0f / 60.0f;

class ToastTest : public ZembrantTest::EngineTest {
protected:
    // Shows a toast and lets the canvas be made.
    void ShowAndWait(const std::string& message, Engine::Vector2 position) {
        // The first toast has to wait for its canvas, which isn't there as soon as Show returns.
        // Once it exists, the tests call Show directly and look at the result without a step.
        SimpleToastManager::Show(message, position);
        ASSERT_TRUE(StepUntil([] { return SimpleToastManager::Canvas() != nullptr; }, 5));
    }

    // Toast views on screen, in drawing order.
    std::vector<SimpleToastMessageView*> Shown() const {
        // Built from the canvas's children, whose order is the drawing order. Idle pooled toasts
        // stay among them but inactive, so they are filtered out, as are children without the view
        // component. With no canvas yet the list is empty.
        std::vector<SimpleToastMessageView*> out;
        SimpleToastMessageCanvas* canvas = SimpleToastManager::Canvas();
        if (canvas == nullptr)
            return out;
        for (Engine::Transform* child : canvas->GetTransform()->Children()) {
            auto* view = child->GetComponent<SimpleToastMessageView>();
            if (view != nullptr && child->GetGameObject()->ActiveSelf())
                out.push_back(view);
        }
        return out;
    }

    void LoadEnglish() { PresentationTests::LoadGameTranslations(); }
};

TEST_F(ToastTest, FirstShowMakesTheCanvasAboveThePopupsAndBelowTheCover) {
    EXPECT_FALSE(SimpleToastManager::IsCreated());
    ShowAndWait("hello", {0, 100});
    EXPECT_TRUE(SimpleToastManager::IsCreated());
    SimpleToastMessageCanvas* canvas = SimpleToastManager::Canvas();
    ASSERT_NE(canvas->Canvas(), nullptr);
    EXPECT_GT(canvas->Canvas()->sortingOrder, 999) << "popup canvas";
    EXPECT_LT(canvas->Canvas()->sortingOrder,
              Quarn::SimpleLoading::SimpleLoadingView::SORTING_ORDER);
    EXPECT_EQ(canvas->PoolName(), "SimpleToastMessage");
    EXPECT_TRUE(canvas->GetGameObject()->KeptAcrossScenes());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->Message()->GetText(), "hello");
    EXPECT_FALSE(Shown()[0]->Group()->blocksRaycasts) << "toasts never take the pointer";
}

// The pool's count adds up as follows: the first toast takes the only copy, the second finds none
// and makes five more, and the third takes one of those, so 1 + 5 - 3 = 3 stay idle.
TEST_F(ToastTest, ThreeQuickToastsShowTogetherNewestOnTopAndThePoolGrowsByFive) {
    ShowAndWait("one", {0, 0});
    SimpleToastManager::Show("two", {0, 100});
    SimpleToastManager::Show("three", {0, 200});
    auto shown = Shown();
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back()->Message()->GetText(), "three") << "drawn last, on top";
    // One copy to start with; the second toast found the pool empty.
    EXPECT_EQ(SimpleToastManager::Canvas()->IdleToasts(), 3u);
}

// Where a toast is asked for, and the anchored position where its rise ends.
struct RiseCase {
    Engine::Vector2 requested;
    Engine::Vector2 top;
};

// Takes its parameter through WithParamInterface because the fixture already derives from
// ToastTest.
class ToastRise : public ToastTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(ToastRise, RisesFiftyUnitsToTheMiddleInOneSecond) {
    ShowAndWait("rise", GetParam().requested);
    SimpleToastMessageView* view = Shown().at(0);
    // One frame more than the second the rise takes, so the toast stands at its end position and
    // exact values can be compared.
    Step(61);
    Engine::Vector2 at = view->Rect()->AnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, GetParam().top.x);
    EXPECT_FLOAT_EQ(at.y, GetParam().top.y);
}

// The first case shows the 50 units added to y. The second starts at x = 200 and must end at x =
// 0: the rise also moves a toast to the middle.
INSTANTIATE_TEST_SUITE_P(Positions, ToastRise,
                         ::testing::Values(RiseCase{{0, 100}, {0, 150}},
                                           RiseCase{{200, 0}, {0, 50}}));

TEST_F(ToastTest, StaysAboutASecondFadesOverTheNextAndGoesBackToThePool) {
    ShowAndWait("fade", {0, 0});
    SimpleToastMessageView* view = Shown().at(0);
    // About 0.83 s, before the fade begins.
    Step(50);
    EXPECT_FLOAT_EQ(view->Group()->alpha, 1.0f);
    // 50 + 40 frames are 90, or 1.5 s: half way through a fade that runs from about 1 s to 2 s.
    // Alpha should be near 0.5, and the bounds leave 0.2 either side.
    Step(40);  // 1.5 s
    EXPECT_GT(view->Group()->alpha, 0.3f);
    EXPECT_LT(view->Group()->alpha, 0.7f);
    ASSERT_TRUE(StepUntil([&] { return !view->GetGameObject()->ActiveSelf(); }, 40));
    EXPECT_FLOAT_EQ(view->Group()->alpha, 0.0f);
    // The single copy is back in the queue; one toast at a time doesn't make the pool grow.
    EXPECT_EQ(SimpleToastManager::Canvas()->IdleToasts(), 1u);
}

TEST_F(ToastTest, WhilePausedAToastRisesButNeitherPopsBackNorFades) {
    ShowAndWait("paused", {0, 0});
    SimpleToastMessageView* view = Shown().at(0);
    // Three frames in, the toast is still scaled above 1, so the pause catches the pop unfinished.
    Step(3);
    Engine::Time::SetTimeScale(0.0f);
    Step();  // the pop's last step began before the pause
    Engine::Vector3 scale = view->GetTransform()->LocalScale();
    // Three seconds of real time, more than the two a toast lives when game time runs. The rise
    // has to finish, while scale and alpha must not move.
    Step(180);
    EXPECT_FLOAT_EQ(view->Rect()->AnchoredPosition().y, 50.0f) << "the rise is in real time";
    EXPECT_FLOAT_EQ(view->GetTransform()->LocalScale().x, scale.x);
    EXPECT_GT(scale.x, 1.0f);
    EXPECT_FLOAT_EQ(view->Group()->alpha, 1.0f);
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    Engine::Time::SetTimeScale(1.0f);
    // With game time running again, the rest of the pop and the fade play out and the view is
    // hidden.
    ASSERT_TRUE(StepUntil([&] { return !view->GetGameObject()->ActiveSelf(); }, 130));
    EXPECT_FLOAT_EQ(view->GetTransform()->LocalScale().x, 1.0f) << "popped back";
}

TEST_F(ToastTest, AKeyShowsItsTranslationAndATranslatedTextStaysAsItIs) {
    // The table has to be loaded before the toasts are shown, as the first one is given a key.
    LoadEnglish();
    std::string translated = Translations::Instance()->GetText("푸드_텍스트");
    // Without this check the test would prove nothing if the lookup gave the key back unchanged.
    ASSERT_NE(translated, "푸드_텍스트");
    ShowAndWait("푸드_텍스트", {0, 0});
    // This text is already translated and must come through Show as it is, not be lost as an
    // unknown key.
    SimpleToastManager::Show(translated, {0, 100});
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->Message()->GetText(), translated);
    EXPECT_EQ(shown[1]->Message()->GetText(), translated);
}

// A catalogue whose toast template is missing or lacks the canvas component.
class BrokenToastTest : public ToastTest {
protected:
    // Writes a small content root for one of two failures, chosen by withTemplate. When it is
    // false the catalogue is {"assets": []} and the key can't be found; when true the key leads to
    // plain.json, an object with no components listed.
    void Configure(Engine::RuntimeConfig& config) override {
        std::filesystem::path root = _content.Path();
        std::filesystem::create_directories(root / "templates");
        Engine::Files::WriteAtomic(root / "templates" / "plain.json",
                                   R"({"name": "PlainToast", "rectTransform": {}})", false);
        Engine::Files::WriteAtomic(
            root / "catalogue.json",
            std::string(R"({"assets": [)") +
                (withTemplate ? R"({"key": "SimpleToastMessage", "kind": "template",
                                   "path": "templates/plain.json"})"
                              : "") +
                "]}",
            false);
        config.contentRoots = {root};
    }
    // Read while the catalogue is written, so it must be set before Configure runs; changing it in
    // a test body would have no effect.
    bool withTemplate = false;
    ZembrantTest::TempDir _content;
};

TEST_F(BrokenToastTest, AMissingTemplateLogsShowsNothingAndTheNextShowTriesAgain) {
    SimpleToastManager::Show("lost", {0, 0});
    Step(3);
    EXPECT_FALSE(SimpleToastManager::IsCreated());
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"SimpleToastMessage 오브젝트가 제대로 생성되지 않았습니다"});
    // The first failure must not be remembered: this call makes a new attempt and logs a second
    // error.
    SimpleToastManager::Show("lost again", {0, 0});
    Step(3);
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 2u);
}

class ToastWithoutCanvasTest : public BrokenToastTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        // Set before the base Configure, which reads it to decide whether the catalogue gets its
        // entry.
        withTemplate = true;
        BrokenToastTest::Configure(config);
    }
};

TEST_F(ToastWithoutCanvasTest, ATemplateWithoutTheCanvasComponentIsNamedAndLeftInTheScene) {
    SimpleToastManager::Show("lost", {0, 0});
    Step(3);
    EXPECT_FALSE(SimpleToastManager::IsCreated());
    // The message carries the object's own name, PlainToast, and not the catalogue key
    // SimpleToastMessage.
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error),
              std::vector<std::string>{
                  "PlainToast Prefab에 : SimpleToastMessageCanvas가 제대로 적용되지 않았습니다"});
    // The object made from the template is still in the scene after the failure.
    EXPECT_NE(Engine::World::Find("PlainToast"), nullptr);
}

}  // namespace
