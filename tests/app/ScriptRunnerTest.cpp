// The end-to-end script: its lines are checked before anything runs, and a
// sound script presses the game's buttons as a player would.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/ScriptRunner.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using Zembrant::ParseScript;
using Zembrant::ScriptCommand;
using Zembrant::ScriptRunner;

// One rejected script. The error is compared whole, file name and line number included, so
// rewording a parser message means changing it here too.
struct BadLine {
    const char* name;
    const char* script;
    const char* error;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadLine; without it a failing case is listed as raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.name;
}

class BadScriptLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLines, StopWithTheLineNumberAndReason) {
    // The last argument says whether a window is available. No case here takes a screenshot, so
    // none of these errors depends on it.
    auto parsed = ParseScript(GetParam().script, "run.txt", true);
    EXPECT_EQ(parsed.error, GetParam().error);
    // One bad line discards the whole script: in the Unknown case the sound "wait 1" before the
    // bad line is not returned either.
    EXPECT_TRUE(parsed.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScriptLines,
    ::testing::Values(
        BadLine{"Unknown", "wait 1\ntapp 1 2", "run.txt:2: unknown command 'tapp'"},
        BadLine{"WaitWithoutFrames", "wait",
                "run.txt:1: wait needs a positive whole number of frames"},
        BadLine{"WaitNotANumber", "wait ten",
                "run.txt:1: wait needs a positive whole number of frames"},
        BadLine{"WaitZero", "wait 0", "run.txt:1: wait needs a positive whole number of frames"},
        BadLine{"TapOneNumber", "tap 5", "run.txt:1: tap needs two numbers, X and Y"},
        BadLine{"TapOffScreen", "# edge\n\ntap 1081 10",
                "run.txt:3: tap 1081 10 is outside the 1080 x 1920 screen"},
        BadLine{"TapObjectWithoutPath", "tap-object   ", "run.txt:1: tap-object needs a path"},
        BadLine{"QuitWithWords", "quit now", "run.txt:1: quit takes nothing after it"},
        BadLine{"LiftAFingerNotDown", "finger-up 3", "run.txt:1: finger 3 is not down"},
        BadLine{"FingerDownTwice", "finger-down 0 1 2\nfinger-down 0 3 4",
                "run.txt:2: finger 0 is down already"},
        BadLine{"MoveAfterLift", "finger-down 0 1 2\nfinger-up 0\nfinger-move 0 3 4",
                "run.txt:3: finger 0 is not down"},
        BadLine{"FingerOutOfRange", "finger-down 12 1 2",
                "run.txt:1: finger-down needs a finger from 0 to 9, X and Y"},
        BadLine{"FingerOffScreen", "finger-down 0 1 1\nfinger-move 0 5000 1",
                "run.txt:2: finger-move: 5000 1 is outside the 1080 x 1920 screen"},
        BadLine{"UnknownKey", "key Shift",
                "run.txt:1: key needs a key name such as Space, B, Alpha1 or Escape"},
        BadLine{"KeyUpNotHeld", "key-up Space", "run.txt:1: Space is not held"},
        BadLine{"WheelWithoutNotches", "wheel", "run.txt:1: wheel needs a number of notches"},
        BadLine{"WaitObjectWithoutFrames", "wait-object Canvas/Panel",
                "run.txt:1: wait-object needs a path and a positive whole number of frames"},
        BadLine{"WaitObjectZeroFrames", "wait-object Canvas/Panel 0",
                "run.txt:1: wait-object needs a path and a positive whole number of frames"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptParsing, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    auto parsed =
        ParseScript("# start\n\n  wait 30 \r\ntap 540.5 960\ntap-object Main Canvas/Play\nquit\n",
                    "run.txt", true);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // Fatal, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(parsed.commands.size(), 4u);
    EXPECT_EQ(parsed.commands[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_EQ(parsed.commands[0].frames, 30);
    EXPECT_EQ(parsed.commands[0].line, 3);
    EXPECT_FLOAT_EQ(parsed.commands[1].x, 540.5f);
    // The path keeps its inner space, so an object name may hold spaces.
    EXPECT_EQ(parsed.commands[2].argument, "Main Canvas/Play");
    EXPECT_EQ(parsed.commands[3].line, 6);
}

TEST(ScriptParsing, AScreenshotNeedsTheWindow) {
    // False stands for a run without a window; the line is refused at parsing, before any frame
    // runs.
    auto parsed = ParseScript("screenshot out.png", "run.txt", false);
    EXPECT_EQ(parsed.error, "run.txt:1: screenshot needs the window back end; drop --headless");
}

class ScriptRunnerTest : public ZembrantTest::UiScene {
protected:
    // The base set-up goes first, then one button is built whose presses add to clicks, so a test
    // can tell a hit from a miss.
    void SetUp() override {
        UiScene::SetUp();
        Engine::Canvas* canvas = MakeCanvas("Canvas", 0, MakeCamera());
        GameObject* panel = MakeRect(canvas->GetGameObject(), "Panel", {0, 640}, {600, 400});
        MakeButton(panel, "Play", {0, 0}, {300, 120}, clicks);
    }

    using GameObject = Engine::GameObject;

    // Runs the script to its end; the number of frames it took.
    int Run(const std::string& text, ScriptRunner::State expected) {
        auto parsed = ParseScript(text, "run.txt", false);
        // Not an ASSERT, since those return without a value and this method returns an int.
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        ScriptRunner runner(parsed.commands, "run.txt");
        int frames = 0;
        ScriptRunner::State state;
        // The script is asked before the limit is checked, so one that never ends leaves the loop
        // still Running after 1000 frames and fails the state check below.
        while ((state = runner.BeforeFrame()) == ScriptRunner::State::Running && frames < 1000) {
            Step();
            ++frames;
        }
        EXPECT_EQ(state, expected) << runner.Error();
        // Copied out because the runner is gone once this method returns.
        error = runner.Error();
        return frames;
    }

    int clicks = 0;
    std::string error;
};

TEST_F(ScriptRunnerTest, TapObjectPressesTheNamedButton) {
    int frames =
        Run("wait 3\ntap-object Canvas/Panel/Play\nwait 1\nquit", ScriptRunner::State::Quit);
    EXPECT_EQ(clicks, 1);
    // Three frames for the wait, two for the tap and one for the last wait; quit ends the run
    // before another frame is stepped.
    EXPECT_EQ(frames, 3 + 2 + 1);
}

TEST_F(ScriptRunnerTest, TapUsesReferenceUnitsFromTheBottomLeft) {
    // The button's centre is 640 units above the screen's centre.
    Run("tap 540 1600\ntap 540 300", ScriptRunner::State::Finished);
    // The screen's centre is at 540, 960, and 960 + 640 = 1600 lands on the button. The tap at 300
    // is 1300 units lower and misses.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, AMissingOrHiddenObjectStopsTheScriptAtItsLine) {
    Run("wait 1\ntap-object Canvas/Panel/Quit", ScriptRunner::State::Failed);
    EXPECT_EQ(error, "run.txt:2: no object at 'Canvas/Panel/Quit'");
    // Only the parent is switched off; the button counts as inactive through it and gets a
    // different error from a path that finds nothing.
    Engine::World::Find("Canvas/Panel")->SetActive(false);
    Run("tap-object Canvas/Panel/Play", ScriptRunner::State::Failed);
    EXPECT_EQ(error, "run.txt:1: 'Canvas/Panel/Play' is not active");
    EXPECT_EQ(clicks, 0);
}

// The wait ends on the frame the object shows, or fails when it never does.
TEST_F(ScriptRunnerTest, WaitObjectRunsFramesUntilTheObjectShows) {
    GameObject* panel = Engine::World::Find("Canvas/Panel");
    panel->SetActive(false);
    auto parsed = ParseScript("wait-object Canvas/Panel/Play 50\nquit", "run.txt", false);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // Driven by hand instead of through Run, because the panel has to be shown partway through the
    // wait.
    ScriptRunner runner(parsed.commands, "run.txt");
    for (int frame = 0; frame < 10; ++frame) {
        ASSERT_EQ(runner.BeforeFrame(), ScriptRunner::State::Running) << frame;
        Step();
    }
    panel->SetActive(true);
    // The same call that sees the object also goes on to quit, with no frame between.
    EXPECT_EQ(runner.BeforeFrame(), ScriptRunner::State::Quit);

    panel->SetActive(false);
    int frames = Run("wait-object Canvas/Panel/Play 20\nquit", ScriptRunner::State::Failed);
    EXPECT_EQ(error, "run.txt:1: 'Canvas/Panel/Play' did not show within 20 frames");
    // All 20 frames are stepped, and the next call before a frame reports the failure.
    EXPECT_EQ(frames, 20);
}

TEST_F(ScriptRunnerTest, AScreenshotWithoutAFrameFailsAtItsLine) {
    // True lets the line through the parser, so the failure comes from running the command.
    ScriptRunner runner(ParseScript("screenshot x.png", "run.txt", true).commands, "run.txt");
    EXPECT_EQ(runner.BeforeFrame(), ScriptRunner::State::Failed);
    EXPECT_NE(runner.Error().find("run.txt:1: screenshot failed"), std::string::npos);
}

}  // namespace
