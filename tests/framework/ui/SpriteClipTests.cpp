/*
 * Plays a sprite clip of four frames by stepping the engine, and checks which frame shows when and
 * how a pass ends, loops or stops. Frames are told apart by the size of their sprite's rect. The
 * step counts rest on a pass of one second, split evenly over the frames and stepped at 60 frames
 * a second. A short last part covers a target that is shown while a button is held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Routine.h"
#include "engine/ui/Image.h"
#include "framework/ui/ButtonHoldHandler.h"
#include "framework/ui/SpriteClip.h"
#include "tests/framework/ui/FrameworkUiTest.h"

namespace FrameworkUiTest {

using VexilFramework::Util::SpriteClip;

class SpriteClips : public FrameworkUiFixture {
protected:
    SpriteClip* Make(const std::string& key) {
        return Engine::Assets::Instantiate<SpriteClip>(key);
    }

    // 2 by 2 reads as small, 4 by 4 as left and 8 by 4 as wide. Every other size falls through to
    // tall, so an unexpected sprite would be reported as tall too.
    static std::string Shown(const SpriteClip* clip) {
        const Engine::Image* image = clip->Image();
        return image->sprite ? image->sprite->rect.Size() == Engine::Vector2{2, 2}   ? "small"
                               : image->sprite->rect.Size() == Engine::Vector2{4, 4} ? "left"
                               : image->sprite->rect.Size() == Engine::Vector2{8, 4} ? "wide"
                                                                                     : "tall"
                             : "none";
    }
};

TEST_F(SpriteClips, APassShowsEachFrameForItsShareThenHidesAndCompletes) {
    SpriteClip* clip = Make("Clip");
    ASSERT_TRUE(clip->IsReady()) << "the image is taken from the clip's own object";
    int completed = 0;
    std::vector<std::pair<std::string, double>> changes;
    clip->Play([&] { ++completed; });
    std::string last;
    // 120 steps are twice the length of a pass, so a clip that never hides itself fails the checks
    // below instead of hanging the test.
    for (int frame = 0; frame < 120 && clip->GetGameObject()->ActiveSelf(); ++frame) {
        // last starts empty, so the first frame counts as a change as well and four frames give
        // four entries. If Play left the image without a sprite at first, a "none" would make it
        // five.
        if (Shown(clip) != last) {
            last = Shown(clip);
            changes.emplace_back(last, Engine::Time::TimeAsDouble());
        }
        Step();
    }
    ASSERT_EQ(changes.size(), 4u);
    std::vector<std::string> order;
    for (auto& c : changes)
        order.push_back(c.first);
    EXPECT_EQ(order, (std::vector<std::string>{"small", "left", "wide", "tall"}));
    // Four frames share one second, which puts the changes 0.25 apart. A change is only noticed at
    // a step, and the tolerance of 0.02 is just above one step of 1/60, about 0.017.
    for (size_t i = 1; i < changes.size(); ++i)
        EXPECT_NEAR(changes[i].second - changes[i - 1].second, 0.25, 0.02) << i;
    EXPECT_FALSE(clip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(completed, 1);
}

TEST_F(SpriteClips, FramesResizeTheImageUnlessTheSizeIsKept) {
    SpriteClip* clip = Make("Clip");
    Engine::RectTransform* rect = clip->GetRectTransform();
    clip->SetSprite(2);
    EXPECT_EQ(rect->SizeDelta(), clip->Image()->NativeSize());
    EXPECT_EQ(Shown(clip), "wide");

    clip->_isMaintainSize = true;
    // Differs from the 2 by 2 sprite set next, so an unwanted resize would be noticed.
    rect->SetSizeDelta({50, 50});
    clip->SetSprite(0);
    EXPECT_EQ(Shown(clip), "small");
    EXPECT_EQ(rect->SizeDelta(), (Engine::Vector2{50, 50}));
}

TEST_F(SpriteClips, PlayingAHiddenClipShowsItAndStopGoesBackToTheFirstFrame) {
    SpriteClip* clip = Make("Clip");
    clip->GetGameObject()->SetActive(false);
    clip->Play(nullptr);
    EXPECT_TRUE(clip->GetGameObject()->ActiveSelf());
    // 20 steps are a third of a second, past the first change at 0.25 and short of the second at
    // 0.5.
    Step(20);
    EXPECT_EQ(Shown(clip), "left");
    clip->Stop();
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_EQ(Shown(clip), "small");
    // A full pass worth of steps: a routine that outlived Stop would have changed the frame or
    // hidden the clip by now.
    Step(60);
    EXPECT_EQ(Shown(clip), "small");
    EXPECT_TRUE(clip->GetGameObject()->ActiveSelf());
}

TEST_F(SpriteClips, ALoopingClipStartsAgainAndNeverCompletes) {
    SpriteClip* clip = Make("Clip");
    clip->_isLoop = true;
    int completed = 0;
    clip->Play([&] { ++completed; });
    Step(150);  // two and a half passes
    EXPECT_TRUE(clip->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(clip->IsPlaying());
    EXPECT_EQ(completed, 0);
    clip->GetGameObject()->SetActive(false);
    EXPECT_FALSE(clip->IsPlaying()) << "disabling stops the pass";
}

TEST_F(SpriteClips, IndexesOutsideTheListAreReportedAndChangeNothing) {
    SpriteClip* clip = Make("Clip");
    // Cuts the list to three frames, which is the count the messages below must print.
    clip->_spriteList.resize(3);
    clip->SetSprite(1);
    std::string before = Shown(clip);
    clip->SetSprite(5);
    EXPECT_TRUE(Log().Contains("[ SpriteClip ] _spriteList.Count(3) is smaller than index(5)."));
    // A negative index is reported in the same words as one past the end, although "smaller than"
    // does not fit it literally.
    clip->SetSprite(-1);
    EXPECT_TRUE(Log().Contains("[ SpriteClip ] _spriteList.Count(3) is smaller than index(-1)."));
    EXPECT_EQ(Shown(clip), before);
}

TEST_F(SpriteClips, AClipWithoutImageWaitsAFrameBeforeShowing) {
    SpriteClip* clip = Make("Clip");
    Engine::Image* image = clip->Image();
    // Without an image SetSprite puts its work off instead of dropping it. The reference is given
    // back before the step, so that the waiting call finds an image and sets frame 1 on it.
    clip->_image = nullptr;
    clip->SetSprite(1);
    EXPECT_EQ(image->sprite, nullptr);
    clip->_image = Engine::Ref<Engine::Image>(image);
    Step();
    EXPECT_EQ(Shown(clip), "left");
}

// A looping, auto-playing clip with no frames must neither spin nor crash:
// it reports the missing frames and stays as it is.
TEST_F(SpriteClips, AnEmptyClipReportsAndDoesNotRun) {
    SpriteClip* clip = Make("EmptyClip");
    Step(3);
    EXPECT_TRUE(Log().Contains("[ SpriteClip ] _spriteList is null."));
    EXPECT_FALSE(clip->IsPlaying());
    // IsPlaying alone would not reveal a routine that is still waiting, so the runner itself is
    // asked.
    EXPECT_EQ(Engine::RoutineRunner::Count(), 0u);
    // Stop goes back to the first frame, which this clip does not have, so both calls ask for
    // index 0 of an empty list and must leave the clip alone.
    clip->Stop();
    clip->SetSprite(0);
    EXPECT_TRUE(clip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(clip->Image()->sprite, nullptr);
}

class ButtonHold : public FrameworkUiFixture {};

TEST_F(ButtonHold, TheTargetShowsWhileThePointerIsDown) {
    Engine::GameObject* panel = Engine::Assets::Instantiate("HoldPanel");
    auto* handler = panel->GetComponent<VexilFramework::UI::ButtonHoldHandler>();
    Engine::GameObject* hint = panel->GetTransform()->Find("Hint")->GetGameObject();
    ASSERT_EQ(handler->_target.Get(), hint) << "the template's reference points into the copy";
    Engine::PointerEventData event;
    handler->OnPointerDown(event);
    EXPECT_TRUE(hint->ActiveSelf());
    handler->OnPointerUp(event);
    EXPECT_FALSE(hint->ActiveSelf());

    // The release above hid the hint, and it stays hidden because the handler no longer has a
    // reference to it.
    handler->_target = nullptr;
    handler->OnPointerDown(event);  // nothing to show, nothing fails
    EXPECT_FALSE(hint->ActiveSelf());
}

}  // namespace FrameworkUiTest
