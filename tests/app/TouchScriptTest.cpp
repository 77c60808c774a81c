// A play test's fingers: a script pinches with two fingers and drags with
// one, and a camera rig written like the stage's reads the touches frame
// by frame; a finger presses a UI button as a click would.
#include <gtest/gtest.h>

#include <set>

#include "app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using namespace Engine;
using Zembrant::ParseScript;
using Zembrant::ScriptRunner;

// Zooms by the change of the distance between two fingers (a quarter per
// pixel, as the stage's camera does), pans by their midpoint, and drags
// with one finger.
class CameraRig : public Component {
public:
    // Starts at 20 and falls as fingers spread, so the pinch below is expected to take it to -5.
    float zoom = 20.0f;
    Vector2 pan;
    Vector2 drag;
    int mostTouches = 0;
    int keyPresses = 0;
    float wheel = 0.0f;
    // A set keeps which phases were seen and drops their order and repeats, so the test can
    // compare the whole lot at once.
    std::set<TouchPhase> phases;

    void Update() override {
        mostTouches = std::max(mostTouches, Input::TouchCount());
        for (int i = 0; i < Input::TouchCount(); ++i)
            phases.insert(Input::GetTouch(i).phase);
        if (Input::TouchCount() >= 2) {
            Touch a = Input::GetTouch(0);
            Touch b = Input::GetTouch(1);
            // Taking away this frame's movement gives where each finger was a frame ago, so the
            // rig needs no memory of its own between frames.
            Vector2 a0 = a.position - a.deltaPosition;
            Vector2 b0 = b.position - b.deltaPosition;
            // Old distance minus new: spreading from 100 to 120 pixels gives (100 - 120) * 0.25 =
            // -5, and pinching together raises the zoom.
            zoom += ((a0 - b0).Magnitude() - (a.position - b.position).Magnitude()) * 0.25f;
            pan += (a.position + b.position) * 0.5f - (a0 + b0) * 0.5f;
        } else if (Input::TouchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Moved) {
            // Only a moving finger drags, so the frame it lands on or rests in adds nothing.
            drag += Input::GetTouch(0).deltaPosition;
        }
        keyPresses += Input::GetKeyDown(KeyCode::B) ? 1 : 0;
        wheel += Input::GetAxis("Mouse ScrollWheel");
    }
};

class TouchScriptTest : public ZembrantTest::UiScene {
protected:
    // Plays a script to its end and returns the last state. After 200 frames it gives up and
    // returns Running, which fails the caller's comparison instead of hanging.
    ScriptRunner::State Run(const std::string& text) {
        auto parsed = ParseScript(text, "touch.txt", false);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        ScriptRunner runner(parsed.commands, "touch.txt");
        ScriptRunner::State state;
        int frames = 0;
        // The runner acts before each frame, so that frame's Update already sees the touches its
        // commands made.
        while ((state = runner.BeforeFrame()) == ScriptRunner::State::Running && frames++ < 200)
            Step();
        return state;
    }
};

TEST_F(TouchScriptTest, AScriptPinchesWithTwoFingersAndDragsWithOne) {
    auto* rig = GameObject::Create("Rig")->AddComponent<CameraRig>();
    // The game view is 540 x 960 pixels: a reference unit is half a pixel.
    std::string script = "finger-down 0 440 960\nfinger-down 1 640 960\nwait 1\n";
    // Five frames move each finger 20 units outward, from 200 units apart to 400. That is 100 to
    // 200 pixels, about an unmoved middle.
    for (int step = 1; step <= 5; ++step) {
        script += "finger-move 0 " + std::to_string(440 - 20 * step) + " 960\n";
        script += "finger-move 1 " + std::to_string(640 + 20 * step) + " 960\nwait 1\n";
    }
    // Finger 0 rests while finger 1 lifts, which is where the Stationary phase comes from.
    script += "finger-up 1\nwait 1\n";
    // Two moves of 100 units are 50 pixels each, giving the drag of 100.
    script += "finger-move 0 340 1060\nwait 1\nfinger-move 0 340 1160\nwait 1\n";
    script += "finger-up 0\nwait 1\nwheel -2\nkey B\nwait 1\nquit\n";
    EXPECT_EQ(Run(script), ScriptRunner::State::Quit);
    EXPECT_EQ(rig->mostTouches, 2);
    EXPECT_FLOAT_EQ(rig->zoom, 20.0f - 100.0f * 0.25f) << "spread 100 pixels apart";
    EXPECT_EQ(rig->pan, Vector2::Zero()) << "the fingers spread about a fixed middle";
    EXPECT_EQ(rig->drag, (Vector2{0, 100})) << "dragged 100 pixels up";
    EXPECT_EQ(rig->phases, (std::set<TouchPhase>{TouchPhase::Began, TouchPhase::Moved,
                                                 TouchPhase::Stationary, TouchPhase::Ended}));
    EXPECT_EQ(rig->keyPresses, 1);
    EXPECT_FLOAT_EQ(rig->wheel, -0.2f);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(TouchScriptTest, TheFirstFingerPressesButtonsAndTheSecondDoesNot) {
    Canvas* canvas = MakeCanvas("Canvas", 0, MakeCamera());
    int clicks = 0;
    MakeButton(canvas->GetGameObject(), "Play", {0, 640}, {300, 120}, clicks);
    // The point (540, 1600) is the button's offset (0, 640) from the middle (540, 960) of the 1080
    // x 1920 reference area.
    EXPECT_EQ(Run("finger-down 0 540 1600\nwait 1\nfinger-up 0\nwait 2"),
              ScriptRunner::State::Finished);
    EXPECT_EQ(clicks, 1);
    // Finger 0 lands far from the button, so only finger 1 presses and releases on it.
    EXPECT_EQ(Run("finger-down 0 100 100\nfinger-down 1 540 1600\nwait 1\nfinger-up 1\nwait 1\n"
                  "finger-up 0\nwait 2"),
              ScriptRunner::State::Finished);
    EXPECT_EQ(clicks, 1) << "a second finger is no click";
}

TEST_F(TouchScriptTest, AFingerOverTheInterfaceIsSeenThere) {
    Canvas* canvas = MakeCanvas("Canvas", 0, MakeCamera());
    int clicks = 0;
    MakeButton(canvas->GetGameObject(), "Play", {0, 640}, {300, 120}, clicks);
    auto parsed = ParseScript("finger-down 0 100 100\nfinger-down 1 540 1600\nwait 1", "t", false);
    ScriptRunner runner(parsed.commands, "t");
    // The script never lifts its fingers, so both are still down when the questions below are
    // asked.
    while (runner.BeforeFrame() == ScriptRunner::State::Running)
        Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(1));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(2)) << "no such finger";
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(-1)) << "the mouse follows finger 0";
}

}  // namespace
