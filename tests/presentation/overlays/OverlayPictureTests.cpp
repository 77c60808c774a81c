// The overlays as the window shows them: the loading cover over a scene and a
// toast above an open popup.
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/Canvas.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/overlays/SimpleLoadingView.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "tests/presentation/PictureTest.h"

namespace {

using PictureTests::Near;
using OverlayPictureTest = PictureTests::PictureTest;

TEST_F(OverlayPictureTest, TheLoadingCoverDarkensTheSceneAndThenHidesItWhole) {
    using Quarn::SimpleLoading::SimpleLoadingManager;
    MakeScene();
    auto init = SimpleLoadingManager::Instance().Initialize();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 5));
    // Throws here if the load failed, since a failed load also counts as completed.
    init.GetResult();
    Step();
    Capture("scene");
    // Both colours are kept by value as the baseline for the darker pictures captured later.
    std::array<int, 3> ground = AtReference(300, -700);
    std::array<int, 3> sky = AtReference(300, 600);
    ASSERT_TRUE(Near(ground, 0x5D, 0x9E, 0x3A)) << "the scene shows";

    bool covered = false;
    SimpleLoadingManager::Instance().FadeIn(Quarn::Util::Color32(0, 0, 0, 0),
                                            [&] { covered = true; });
    // 12 of the 24 frames that 0.4 s takes. The cover starts clear, so about half of the scene's
    // light should be left; the limit of three quarters below leaves room for the exact frame.
    Step(12);  // half way
    Capture("loading_fade");
    EXPECT_LT(Brightness(AtReference(300, -700)), Brightness(ground) * 3 / 4);
    EXPECT_GT(Brightness(AtReference(300, -700)), 20) << "still seen through the cover";
    EXPECT_LT(Brightness(AtReference(300, 600)), Brightness(sky) * 3 / 4);

    ASSERT_TRUE(StepUntil([&] { return covered; }, 30));
    // One more frame, so that the captured picture is drawn after the callback has run.
    Step();
    Capture("loading_covered");
    EXPECT_TRUE(Near(AtReference(300, -700), 0, 0, 0, 2));
    EXPECT_TRUE(Near(AtReference(0, 0), 0, 0, 0, 2));
}

TEST_F(OverlayPictureTest, AToastIsSeenAboveAnOpenPopup) {
    MakeScene();
    // 999 is the sorting order that the toast tests take for the popup canvas.
    Engine::Canvas* popup = MakeCanvas("PopupCanvas", 999);
    MakeBlock(popup, "Dim", {0, 0}, {1080, 1920}, Engine::Color(0, 0, 0, 0.6f));
    MakeBlock(popup, "Popup", {0, 0}, {900, 1100}, Engine::Color::FromBytes(0xF2, 0xEB, 0xDD));
    Step();
    Capture("popup");
    // Confirms that the popup is drawn before the toast, so the later mismatch at a point inside
    // it can only be the toast's doing.
    ASSERT_TRUE(Near(AtReference(0, -100), 0xF2, 0xEB, 0xDD));

    // The toast rises 50 units from -150 to -100, so half way it is near -125, between the rows
    // scanned below.
    Quarn::SimpleToastMessage::SimpleToastManager::Show("Not enough coins", {0, -150});
    Step(30);  // risen half way, popped back
    Capture("toast");
    // Left of the columns scanned for text, so this point should hit the bare plate.
    std::array<int, 3> behind = AtReference(-360, -120);
    EXPECT_FALSE(Near(behind, 0xF2, 0xEB, 0xDD)) << "the toast covers the popup";
    EXPECT_LT(Brightness(behind), 200) << "the toast's dark plate";
    // Counts bright points on a grid 4 units apart: 151 columns by 21 rows, 3171 samples. More
    // than 40 bright ones on the dark plate mean that text was drawn.
    int lit = 0;
    for (int x = -300; x <= 300; x += 4) {
        for (int y = -160; y <= -80; y += 4)
            lit += Brightness(AtReference(static_cast<float>(x), static_cast<float>(y))) > 600;
    }
    EXPECT_GT(lit, 40) << "its text";
}

}  // namespace
