// The loading cover: loaded once, black at once on a cover, uncovered from
// black, IsDone true only after the uncover's own callback, and every fade in
// game time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/overlays/SimpleLoadingView.h"
#include "presentation/util/CameraUtil.h"
#include "support/EngineTest.h"

namespace {

using Quarn::SimpleLoading::SimpleLoadingManager;
using Quarn::SimpleLoading::SimpleLoadingView;

class LoadingFadeTest : public ZembrantTest::EngineTest {
protected:
    // The order matters: the base fixture comes up first, then the camera is tagged and handed to
    // CameraUtil, and only then does the manager load its view, whose canvas is expected to draw
    // through that camera.
    void SetUp() override {
        ZembrantTest::EngineTest::SetUp();
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        Quarn::Util::CameraUtil::SetMainCameraInfo(camera);
        auto init = Manager().Initialize();
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
        // IsCompleted is also true for a load that failed, so GetResult is called to throw the
        // load's own error here and not leave the tests with a null view.
        init.GetResult();
    }

    static SimpleLoadingManager& Manager() { return SimpleLoadingManager::Instance(); }
    static SimpleLoadingView* View() { return Manager().View(); }
    // Reads through the view, so it may be called only once SetUp has loaded it.
    static float Alpha() { return View()->Dimd()->color.a; }
    static bool Shown() { return View()->GetGameObject()->ActiveSelf(); }

    // Frames until the flag is set, at most `limit`.
    int FramesUntil(const bool& flag, int limit = 60) {
        // The flag is taken by reference because a fade's callback sets it during Step. A return
        // equal to the limit doesn't tell whether the flag was set on the last frame or not at
        // all, so callers that care check the flag too.
        int frames = 0;
        while (!flag && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(LoadingFadeTest, TheViewRendersAboveEverythingThroughTheMainCameraAndWaitsHidden) {
    ASSERT_NE(View(), nullptr);
    Engine::Canvas* canvas = View()->Canvas();
    EXPECT_EQ(canvas->renderMode, Engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.Get(), camera);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    EXPECT_EQ(canvas->sortingOrder, 9999);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(View()->GetGameObject()->KeptAcrossScenes());
    EXPECT_TRUE(SimpleLoadingManager::IsDone);
    // The pointer is kept to show that a second Initialize completes without replacing the view.
    SimpleLoadingView* first = View();
    auto again = Manager().Initialize();
    Step(2);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(View(), first) << "loaded once";
}

TEST_F(LoadingFadeTest, AnUncoverWithoutACoverDoesNothing) {
    bool called = false;
    Manager().FadeOut([&] { called = true; });
    // A full second of frames, longer than the 0.4 s of a cover, so a late callback would be seen.
    Step(60);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(SimpleLoadingManager::IsDone);
}

TEST_F(LoadingFadeTest, ACoverIsBlackAtOnceAndCallsBackAfterPointFourSeconds) {
    bool covered = false;
    int calls = 0;
    Manager().FadeIn(SimpleLoadingView::FADE_IN, [&] {
        covered = true;
        ++calls;
    });
    // These checks come before the first Step: FadeIn itself must clear IsDone, show the view and
    // set the colour, not the next frame.
    EXPECT_FALSE(SimpleLoadingManager::IsDone);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // 0.4 s times 60 is 24 frames; the bounds allow one frame either way.
    int frames = FramesUntil(covered);
    EXPECT_GE(frames, 23);
    EXPECT_LE(frames, 25);  // 0.4 s at 60 frames a second
    // Half a second more shows that the callback doesn't repeat and that the cover doesn't lift by
    // itself.
    Step(30);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Shown()) << "covered until uncovered";
    EXPECT_FALSE(SimpleLoadingManager::IsDone);
}

TEST_F(LoadingFadeTest, AnEarlyUncoverDropsTheCoverStartsFromBlackAndEndsDoneAndHidden) {
    bool covered = false;
    // This cover starts from clear black, unlike FADE_IN, which is opaque at once. After 10 of its
    // 24 frames it must still be partly clear, so the jump to 1 below can come only from FadeOut.
    Manager().FadeIn(Quarn::Util::Color32(0, 0, 0, 0), [&] { covered = true; });
    Step(10);
    EXPECT_LT(Alpha(), 1.0f);
    bool uncovered = false;
    // Both flags start at the opposite of what is expected, so a callback that never ran couldn't
    // pass the checks.
    bool doneSeenInCallback = true;
    bool shownInCallback = false;
    Manager().FadeOut([&] {
        uncovered = true;
        doneSeenInCallback = SimpleLoadingManager::IsDone;
        shownInCallback = Shown();
    });
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "always from opaque black";
    Step(10);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_FALSE(SimpleLoadingManager::IsDone);
    FramesUntil(uncovered);
    ASSERT_TRUE(uncovered);
    EXPECT_FALSE(doneSeenInCallback) << "the caller's callback runs first";
    EXPECT_TRUE(shownInCallback) << "the view hides last";
    EXPECT_TRUE(SimpleLoadingManager::IsDone);
    EXPECT_FALSE(Shown());
    // The dropped cover would have ended 14 frames after the uncover began; by now that moment is
    // long past.
    Step(30);
    EXPECT_FALSE(covered) << "a stopped fade's callback never runs";
}

TEST_F(LoadingFadeTest, ASecondUncoverRestartsFromBlackAndTheFirstCallbackIsLost) {
    Manager().FadeIn(SimpleLoadingView::FADE_IN, nullptr);
    Step(30);
    int first = 0;
    int second = 0;
    Manager().FadeOut([&] { ++first; });
    // Short enough that the first uncover is still running when the second replaces it.
    Step(12);
    Manager().FadeOut([&] { ++second; });
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Long enough for both uncovers to have ended, had the first one survived.
    Step(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(SimpleLoadingManager::IsDone);
}

TEST_F(LoadingFadeTest, AFadeStandsStillWhileTheTimeScaleIsZero) {
    Manager().FadeIn(SimpleLoadingView::FADE_IN, nullptr);
    // 30 frames outlast the 24 of the cover, so the uncover starts from a finished one.
    Step(30);
    bool uncovered = false;
    Manager().FadeOut([&] { uncovered = true; });
    Step(6);
    Engine::Time::SetTimeScale(0.0f);
    // One frame passes before the alpha is sampled, in case a step begun at the old time scale
    // still moves it.
    Step();
    float alpha = Alpha();
    // Two seconds of real frames, several times the length of a fade, with no game time passing.
    Step(120);
    EXPECT_FLOAT_EQ(Alpha(), alpha);
    EXPECT_FALSE(uncovered);
    Engine::Time::SetTimeScale(1.0f);
    // The fade goes on from where it stood, with the frames run before the pause already counted.
    EXPECT_LE(FramesUntil(uncovered), 25);
    EXPECT_TRUE(uncovered);
}

// Start-up's failure when the template is missing, and fades called before
// there is a view.
class LoadingFadeWithoutViewTest : public ZembrantTest::EngineTest {
protected:
    // The catalogue is valid but empty, so the content root itself is readable and it is the
    // lookup of the view's template that fails. The override uses _content, so it has to run after
    // the fixture is constructed.
    void Configure(Engine::RuntimeConfig& config) override {
        Engine::Files::WriteAtomic(_content.Path() / "catalogue.json", R"({"assets": []})", false);
        config.contentRoots = {_content.Path()};
    }
    ZembrantTest::TempDir _content;
};

TEST_F(LoadingFadeWithoutViewTest, AMissingTemplateFailsInitializeWithTheLoadMessage) {
    auto init = SimpleLoadingManager::Instance().Initialize();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
    // The failure is held in the task: Initialize itself returns normally, and the exception comes
    // out of GetResult.
    ASSERT_TRUE(init.IsFaulted());
    try {
        init.GetResult();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "'SimpleLoadingView' 어드레서블 로드를 실패하였습니다");
    }
}

TEST_F(LoadingFadeWithoutViewTest, FadesBeforeTheViewExistsAreReportedAndChangeNothing) {
    bool called = false;
    EXPECT_NO_THROW(SimpleLoadingManager::Instance().FadeIn(SimpleLoadingView::FADE_IN,
                                                            [&] { called = true; }));
    EXPECT_TRUE(SimpleLoadingManager::IsDone);
    // Set by hand to the state a cover leaves behind; otherwise this would be the uncover without
    // a cover, which does nothing and reports nothing.
    SimpleLoadingManager::IsDone = false;
    EXPECT_NO_THROW(SimpleLoadingManager::Instance().FadeOut([&] { called = true; }));
    EXPECT_FALSE(called);
    // One error line for each of the two fades.
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 2u);
}

}  // namespace
