// The HUD pieces no stage shows yet, as a scene would use them: the chapter
// bar's points and countdown, the wave strip's icons and the evolution
// glow.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/stage/ui/ChapterProgress.h"
#include "game/stage/ui/EvolutionView.h"
#include "game/stage/ui/WaveProgress.h"
#include "presentation/util/TimeUtil.h"
#include "tests/game/units/UnitsTest.h"

namespace StageTests {
namespace {

using Quarn::Stage::ChapterProgress;

// Builds small scenes from JSON and runs HUD components in them with no stage behind them. Where
// time matters, a test sets a frame rate and steps a counted number of frames, so the expected
// values follow from frames times frame length. Init comes first on each component, since it lays
// out the points, fills the icon pool or hides the view that the later calls work on. MakeBar
// supplies a new chapter bar per call, while the wave strip and the evolution view load scenes of
// their own.
class ChapterTest : public UnitsTests::UnitsTest {
protected:
    ChapterProgress* MakeBar() {
        // The references are paths below the loaded root. First's y of 10 and Line's width of 600
        // are the numbers that the expected point positions come from.
        Engine::GameObject* root = FromJson(R"({
          "name": "Chapter", "rectTransform": {},
          "components": [{"type": "ChapterProgress", "fields": {
            "_progressParent": "Parent", "_pointPrefab": "Parent/Prefab", "_pointParent": "Parent/Points",
            "_currentChapterCrown": "Parent/Crown", "_firstPoint": "Parent/Points/First",
            "_lastPoint": "Parent/Points/Last", "_chapterLine": "Parent/Line",
            "_chapterClearLine": "Parent/Clear", "_timerText": "Parent/Timer"}}],
          "children": [{"name": "Parent", "rectTransform": {}, "children": [
            {"name": "Prefab", "rectTransform": {}, "components": [{"type": "Image"}]},
            {"name": "Points", "rectTransform": {}, "children": [
              {"name": "First", "rectTransform": {"anchoredPosition": [0, 10]}, "components": [{"type": "Image"}]},
              {"name": "Last", "rectTransform": {}, "components": [{"type": "Image"}]}]},
            {"name": "Crown", "rectTransform": {}},
            {"name": "Line", "rectTransform": {"sizeDelta": [600, 10]}},
            {"name": "Clear", "rectTransform": {"sizeDelta": [0, 10]}},
            {"name": "Timer", "rectTransform": {}, "components": [{"type": "Text"}]}]}]})");
        return root->GetComponent<ChapterProgress>();
    }
};

TEST_F(ChapterTest, PointsSpreadOverTheLineAndTwoChaptersHaveOnlyTheEnds) {
    ChapterProgress* two = MakeBar();
    // The values are the number of chapters, the countdown in seconds and the action for its end,
    // left empty here.
    two->Init({2, 30.0f, {}});
    ASSERT_EQ(two->Points().size(), 2u);
    // Last has no position in the JSON, so Init must have moved it to the end of the line: 600 /
    // (2 - 1) = 600.
    EXPECT_EQ(two->Points()[1]->AnchoredPosition().x, 600.0f);

    ChapterProgress* four = MakeBar();
    four->Init({4, 30.0f, {}});
    ASSERT_EQ(four->Points().size(), 4u);
    // The gap is the line's width over the chapters less one, 600 / (4 - 1) = 200, and y is taken
    // from the first point.
    EXPECT_EQ(four->Points()[1]->AnchoredPosition(), Engine::Vector2(200.0f, 10.0f));
    EXPECT_EQ(four->Points()[2]->AnchoredPosition(), Engine::Vector2(400.0f, 10.0f));
    // A chapter past the last point is reported once.
    four->UpdateChapter(9);
    EXPECT_EQ(LinesWith("chapter 9 is beyond the bar's 4 points"), 1u);
}

// The countdown calls back once when it runs out; time added stops it and
// the shown time climbs to the new remainder over two seconds.
TEST_F(ChapterTest, TheCountdownEndsOnceAndAddedTimeClimbsIntoView) {
    // A frame lasts a quarter of a second.
    UseFrameRate(4);
    ChapterProgress* bar = MakeBar();
    int timeOuts = 0;
    bar->Init({3, 1.0f, [&timeOuts] { ++timeOuts; }});
    bar->StartTimer();
    // Six frames are 1.5 s, half a second past the end of the countdown, which gives a repeated
    // callback time to show.
    Step(6);
    EXPECT_EQ(timeOuts, 1);
    bar->UpdateTimer(10.0f);
    // The remainder is 10 at once; just the text lags behind it.
    EXPECT_EQ(bar->RemainderTime(), 10.0f);
    // Ten frames are 2.5 s, enough for the two-second climb. A countdown still running would have
    // brought the text below 10 by then.
    Step(10);
    auto* timer = Engine::World::Find("Chapter/Parent/Timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetComponent<Engine::Text>()->text, "10");
    Step(8);
    EXPECT_EQ(timeOuts, 1) << "the countdown is not restarted";
}

TEST_F(ChapterTest, TheWaveStripHandsOutThreeIconsAndTakesThemBack) {
    UseFrameRate(4);
    // The icon's own references also start at the loaded root, hence "Icon/Image" although the
    // component sits on Icon itself.
    Engine::GameObject* root = FromJson(R"({
      "name": "Waves", "components": [{"type": "WaveProgress", "fields": {
        "_originProgress": "Icon", "_startWaveTF": "Start", "_endWaveTF": "End"}}],
      "children": [
        {"name": "Icon", "components": [{"type": "ProgressIcon", "fields": {
          "_icon": "Icon/Image", "_countText": "Icon/Count", "_eliteIcon": "Icon/Elite"}}],
         "children": [{"name": "Image", "rectTransform": {}, "components": [{"type": "Image"}]},
                      {"name": "Count", "rectTransform": {}, "components": [{"type": "Text"}]},
                      {"name": "Elite"}]},
        {"name": "Start", "transform": {"position": [-3, 0, 0]}},
        {"name": "End", "transform": {"position": [3, 0, 0]}}]})");
    auto* strip = root->GetComponent<Quarn::Stage::WaveProgress>();
    strip->Init();
    EXPECT_EQ(strip->IdleIcons(), 3u);
    // One wave more than there are icons: the first three calls empty the pool and the fourth must
    // cope with finding none. Just the first call passes true for the last argument.
    for (int i = 0; i < 4; ++i)
        strip->SetWaveProgress(nullptr, 5, 1.0f, i == 0);
    EXPECT_EQ(strip->IdleIcons(), 0u) << "the fourth wave found no icon";
    // Six quarter-second frames are 1.5 s, by which time the three icons have to be back in the
    // pool.
    Step(6);
    EXPECT_EQ(strip->IdleIcons(), 3u);
}

// The glow rises, holds a real second and falls back; the exit closes the
// view and gives the game its time back.
TEST_F(ChapterTest, TheEvolutionGlowRisesHoldsAndFallsBack) {
    // Frames of 0.1 s against a _duration of 0.5: the rise ends at 0.5 s, the hold at 1.5 s and
    // the fall at 2.0 s.
    UseFrameRate(10);
    Engine::GameObject* root = FromJson(R"({
      "name": "Evolution", "rectTransform": {},
      "components": [{"type": "EvolutionView", "fields": {
        "_evolutionUnitImage": "Unit", "_glowMaterial": "EvolutionGlow", "_duration": 0.5,
        "_exitButton": "Exit"}}],
      "children": [{"name": "Unit", "rectTransform": {}, "components": [{"type": "Image"}]},
                   {"name": "Exit", "rectTransform": {}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    auto* view = root->GetComponent<Quarn::Stage::EvolutionView>();
    // Loaded by the name the JSON gives to _glowMaterial, so the test reads the blend from the
    // material that the view animates.
    auto glow = Engine::Assets::Load<Engine::Material>("EvolutionGlow").asset;
    view->Init();
    EXPECT_FALSE(root->ActiveSelf());
    view->Show(nullptr);
    view->ShowGlow();
    // At 0.6 s the rise is over, with one frame to spare.
    Step(6);
    EXPECT_FLOAT_EQ(glow->GetFloat("_HitEffectBlend"), 1.0f);
    // At 1.0 s the glow is in the middle of its hold.
    Step(4);
    EXPECT_FLOAT_EQ(glow->GetFloat("_HitEffectBlend"), 1.0f) << "held for a second";
    // At 2.2 s the fall is over.
    Step(12);
    EXPECT_FLOAT_EQ(glow->GetFloat("_HitEffectBlend"), 0.0f);
    // Time is stopped here so that the scale of 1 checked at the end can come only from the exit
    // button.
    Quarn::Util::TimeUtil::PauseTime();
    Engine::World::Find("Evolution/Exit")->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace StageTests
