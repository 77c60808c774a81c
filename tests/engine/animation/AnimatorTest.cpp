/*
 * Runs animators on a fixture controller and checks their states, parameters, clip events and
 * property tracks frame by frame. A test sets parameters, steps the engine and reads the current
 * state's name and normalized time, which is the time spent in the state divided by its clip
 * length. Event methods and the tint property are registered once, before any test runs, because
 * controllers refer to them by name. The last test feeds faulty controllers to the parser and
 * checks the messages.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../assets/AssetTestFixture.h"
#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace {

using Engine::Animator;
using Engine::GameObject;

// Records what the clip events call: OnStep keeps each argument it was given, OnStrike only
// counts.
class Receiver : public Engine::Component {
public:
    std::vector<int> steps;
    int strikes = 0;
    void OnStep(int n) { steps.push_back(n); }
    void OnStrike() { ++strikes; }
};

class Tinted : public Engine::Component {
public:
    Engine::Color tint;
};

// Runs while the program starts, ahead of every test. The tint has to be registered before a
// controller that animates it is parsed, because a property that no component offers is refused.
const bool REGISTERED = [] {
    Engine::AnimationEvents::Register<Receiver>("OnStep", &Receiver::OnStep);
    Engine::AnimationEvents::Register<Receiver>("OnStrike", &Receiver::OnStrike);
    Engine::AnimatedProperties::RegisterColor<Tinted>(
        "animatorTestTint", [](Tinted& t, Engine::Color c) { t.tint = c; });
    return true;
}();

float Frame() {
    return Engine::Application::FrameLength();
}

class AnimatorTest : public ZembrantTest::AssetTest {
protected:
    // A unit with the fixture controller, a child "Glint" and an event receiver.
    Animator* MakeUnit(bool withReceiver = true) {
        GameObject* go = GameObject::Create("Unit");
        GameObject* glint = GameObject::Create("Glint");
        glint->GetTransform()->SetParent(go->GetTransform(), false);
        // Without a receiver the member stays null, and with several units it points at the last
        // one made.
        if (withReceiver)
            receiver = go->AddComponent<Receiver>();
        Animator* a = go->AddComponent<Animator>();
        a->SetController(Engine::Assets::Load<Engine::AnimatorController>("UnitAnimator").asset);
        return a;
    }
    static std::string State(const Animator* a) { return a->GetCurrentAnimatorStateInfo().name; }
    static float Time(const Animator* a) { return a->GetCurrentAnimatorStateInfo().normalizedTime; }

    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsConsumed) {
    Animator* a = MakeUnit();
    a->SetTrigger("hit");
    Step();
    EXPECT_EQ(State(a), "flinch");
    // The frame that takes the transition also advances the new state, so one step already shows
    // one frame of the 0.25 s clip.
    EXPECT_NEAR(Time(a), Frame() / 0.25f, 1e-5f);
    // flinch has a transition to itself on "hit": a trigger still set would restart it.
    Step();
    EXPECT_EQ(State(a), "flinch");
    EXPECT_NEAR(Time(a), 2 * Frame() / 0.25f, 1e-5f);
    // 30 frames are half a second, twice the clip, which leaves room for flinch to end and return
    // to idle.
    StepUntil([&] { return State(a) == "idle"; }, 30);
    EXPECT_EQ(State(a), "idle");
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesItOrItIsReset) {
    Animator* a = MakeUnit();
    a->SetBool("is_move", true);
    Step();
    a->SetTrigger("hit");  // "move" has no use for it
    Step(3);
    EXPECT_EQ(State(a), "move");
    a->SetBool("is_move", false);
    Step();
    EXPECT_EQ(State(a), "idle");
    // A step takes one transition at most here: the first goes from move to idle, and only this
    // one uses the waiting trigger.
    Step();
    EXPECT_EQ(State(a), "flinch") << "the trigger was still set";

    a->Play("idle", 0.0f);
    a->SetTrigger("hit");
    // Reset before any step could use it, so idle stays although it has a transition on \"hit\".
    a->ResetTrigger("hit");
    Step();
    EXPECT_EQ(State(a), "idle");
}

TEST_F(AnimatorTest, NormalizedTimeGrowsByDeltaOverClipLength) {
    struct Case {
        const char* state;
        int frames;
        float speed;
        float length;
        bool moving;  // "move" lasts while is_move holds
    };
    // At 60 frames a second, 45 frames of the 0.5 s move clip give 0.75 / 0.5 = 1.5, and 15 frames
    // of idle at double speed give 0.25 * 2 = 0.5. Death reaches 1.5 although its clip has ended.
    for (const Case& c : {Case{"idle", 30, 1, 1.0f, false}, Case{"move", 45, 1, 0.5f, true},
                          Case{"idle", 15, 2, 1.0f, false}, Case{"death", 90, 1, 1.0f, false}}) {
        SCOPED_TRACE(c.state);
        Animator* a = MakeUnit();
        a->SetSpeed(c.speed);
        // Set before Play, since the move state would otherwise be left on the first step.
        a->SetBool("is_move", c.moving);
        a->Play(c.state, 0.0f);
        Step(c.frames);
        EXPECT_EQ(State(a), c.state);
        // Looping or not, the time keeps counting past 1 (watchers wait for "past 1").
        EXPECT_NEAR(Time(a), c.frames * Frame() * c.speed / c.length, 1e-4f);
    }
}

TEST_F(AnimatorTest, AnEventAtHalfTheClipCallsItsMethodOncePerLoop) {
    Animator* a = MakeUnit();
    a->SetBool("is_move", true);
    Step();
    ASSERT_EQ(State(a), "move");
    Step(180 - 1);  // 3 s of a 0.5 s loop from the frame it began: 6 loops
    // Six entries of the value 7, one for each loop, so both the number of calls and the argument
    // are checked.
    EXPECT_EQ(receiver->steps, std::vector<int>(6, 7));

    a->SetBool("is_move", false);
    a->SetBool("is_attack", true);
    // Two seconds is four times the attack clip. The state lasts because is_attack holds, yet the
    // event does not come again.
    Step(120);
    EXPECT_EQ(State(a), "attack");
    EXPECT_EQ(receiver->strikes, 1) << "a clip that does not loop calls its event once";
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTimeStandsStill) {
    Animator* scaled = MakeUnit();
    Animator* unscaled = MakeUnit();
    unscaled->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    Engine::Time::SetTimeScale(0.0f);
    Step(30);
    // No scaled time has passed, so this animator has not moved from the start of its state.
    EXPECT_FLOAT_EQ(Time(scaled), 0.0f);
    EXPECT_NEAR(Time(unscaled), 30 * Frame(), 1e-4f);
    // The scale belongs to Time and not to an animator, so it is put back once the test is done.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, BoolsAndExitTimesMoveBetweenStates) {
    Animator* a = MakeUnit();
    EXPECT_TRUE(a->GetBool("armed")) << "a parameter starts at its default";
    a->SetBool("is_attack", true);
    Step();
    ASSERT_EQ(State(a), "attack");
    a->SetBool("is_attack", false);
    Step(20);  // 2/3 of the 0.5 s clip: the exit time of 1 is not reached
    EXPECT_EQ(State(a), "attack");
    // Nothing but the clip's end leads out now that is_attack is off, so the change comes when the
    // normalized time reaches 1.
    StepUntil([&] { return State(a) != "attack"; }, 20);
    EXPECT_EQ(State(a), "idle");

    // is_attack alone would start the attack, as it did above, but \"armed\" is a second condition
    // of the same transition.
    a->SetBool("armed", false);
    a->SetBool("is_attack", true);
    Step();
    EXPECT_EQ(State(a), "idle") << "every condition of a transition must hold";
}

TEST_F(AnimatorTest, AnAnyStateTransitionLeavesEveryStateAndRebindStartsOver) {
    Animator* a = MakeUnit();
    a->SetBool("is_move", true);
    // Turned away from its default of true, so that Rebind can be seen to bring it back.
    a->SetBool("armed", false);
    Step(5);
    a->SetTrigger("is_death");
    Step();
    EXPECT_EQ(State(a), "death");
    // Takes effect at once, without a step: the state, its time and every parameter checked here
    // are back at the start.
    a->Rebind();
    EXPECT_EQ(State(a), "idle");
    EXPECT_FLOAT_EQ(Time(a), 0.0f);
    EXPECT_FALSE(a->GetBool("is_move"));
    EXPECT_TRUE(a->GetBool("armed"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndLeavesAPlayingOneWhereItIs) {
    Animator* a = MakeUnit();
    a->Play("death");
    Step(12);
    // Naming the playing state without a time changes nothing: after 12 frames it stands at 0.2.
    // Giving a time, as below, moves it there even though the state is already playing.
    a->Play("death");
    EXPECT_NEAR(Time(a), 12 * Frame(), 1e-5f);
    a->Play("death", 0.25f);
    EXPECT_FLOAT_EQ(Time(a), 0.25f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("death"));
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("pulse")));
    // An unknown state is logged and the current one plays on.
    a->Play("nowhere");
    EXPECT_EQ(State(a), "death");
    EXPECT_TRUE(Log().ContainsSubstring("no state 'nowhere'"));
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStillAndWakesRebound) {
    Animator* a = MakeUnit();
    a->SetBool("is_move", true);
    Step(3);
    float before = Time(a);
    a->GetGameObject()->SetActive(false);
    Step(10);
    EXPECT_FLOAT_EQ(Time(a), before);
    // Waking rebinds inside this call, so the checks that follow need no step. Whatever must
    // survive a pause has to be set again by the caller.
    a->GetGameObject()->SetActive(true);
    EXPECT_EQ(State(a), "idle");
    EXPECT_FALSE(a->GetBool("is_move"));
}

TEST_F(AnimatorTest, TracksDriveTheTransformTheActiveFlagAndRegisteredProperties) {
    Animator* a = MakeUnit();
    GameObject* glint = a->GetTransform()->Find("Glint")->GetGameObject();
    a->Play("pulse", 0.0f);
    Step(15);  // t = 0.25
    EXPECT_NEAR(a->GetTransform()->LocalScale().x, 1.5f, 1e-4f);
    EXPECT_FALSE(glint->ActiveSelf());
    // 15 and 21 frames make 36, which is 0.6 s, so the child that was switched off at 0.25 is on
    // again.
    Step(21);  // t = 0.6, past the key at 0.5
    EXPECT_NEAR(a->GetTransform()->LocalScale().y, 1.8f, 1e-4f);
    EXPECT_EQ(a->GetTransform()->LocalScale().z, 1.0f);
    EXPECT_TRUE(glint->ActiveSelf());
    EXPECT_NEAR(glint->GetTransform()->LocalPosition().x, 6.0f, 1e-3f);

    // A controller built from text with a single state, which needs no fixture file. The null
    // takes the place of whatever the parser would be given for an asset.
    auto controller = Engine::AnimatorController::FromJson(
        Engine::Json::parse(
            R"({"states": [{"name": "fade", "tracks": [{"property": "animatorTestTint",
            "keys": [{"time": 0, "value": [1, 0, 0, 1]}, {"time": 1, "value": [0, 0, 1, 1]}]}]}]})"),
        nullptr);
    GameObject* go = GameObject::Create("Tinted");
    Tinted* tinted = go->AddComponent<Tinted>();
    Animator* fade = go->AddComponent<Animator>();
    fade->SetController(controller);
    // Halfway between the two keys, red has fallen from 1 to 0.5 and blue has risen from 0 to 0.5.
    Step(30);
    EXPECT_NEAR(tinted->tint.r, 0.5f, 1e-4f);
    EXPECT_NEAR(tinted->tint.b, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, MissingReceiversAndParametersAreReportedNotFatal) {
    Animator* a = MakeUnit(false);
    a->SetBool("is_move", true);
    // 90 frames hold three loops of the move clip, so an error per loop would show up as three
    // lines.
    Step(90);
    size_t errors = 0;
    for (const auto& line : Log().Texts(Engine::LogLevel::Error))
        errors += line.find("the animation event 'OnStep' has no receiver") != std::string::npos;
    EXPECT_EQ(errors, 1u) << "reported once, not once per loop";
    a->SetBool("no_such", true);
    // Setting an unknown parameter does not create it, and reading it gives false.
    EXPECT_FALSE(a->GetBool("no_such"));
    EXPECT_TRUE(Log().ContainsSubstring("SetBool of a parameter that does not exist"));
}

TEST_F(AnimatorTest, AnAnimatorComesFromATemplateWithItsController) {
    GameObject* copy = Engine::Assets::Instantiate("Animated");
    Animator* a = copy->GetComponent<Animator>();
    ASSERT_NE(a->Controller(), nullptr);
    EXPECT_EQ(a->UpdateMode(), Engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(a->Speed(), 2.0f);
    // With time stopped, only the update mode from the template lets the clip run: 15 frames at
    // speed 2 give 0.5.
    Engine::Time::SetTimeScale(0.0f);
    Step(15);
    EXPECT_NEAR(Time(a), 15 * Frame() * 2.0f, 1e-4f);
    Engine::Time::SetTimeScale(1.0f);
}

TEST(AnimatorControllerTest, AMalformedControllerNamesWhatIsWrong) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each entry is a small controller with one fault and a part of the message expected for it.
    // Where a list is involved the message gives the state and the index, as in \"state 'a',
    // transitions 0\", so the place can be found in a large file.
    const Case cases[] = {
        {R"({"parameters": {}})", "needs a list of \"states\""},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "state 'a': two states have this name"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "b", "exitTime": 1}]}]})",
         "state 'a', transitions 0: no state 'b' to go to"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a", "when": ["x"]}]}]})",
         "no parameter 'x'"},
        {R"({"parameters": {"t": "trigger"}, "states": [{"name": "a", "transitions": [{"to": "a", "when": ["!t"]}]}]})",
         "the trigger 't' cannot be negated"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a"}]}]})",
         "needs a condition or an exit time"},
        {R"({"states": [{"name": "a", "events": [{"time": 1.5, "function": "F"}]}]})",
         "state 'a', events 0: \"time\" must be a normalized time"},
        {R"({"states": [{"name": "a", "length": 0}]})", "\"length\" must be above 0"},
        {R"({"parameters": {"n": "int"}, "states": [{"name": "a"}]})", "parameter 'n'"},
        {R"({"states": [{"name": "a", "tracks": [{"property": "glow", "keys": [{"time": 0, "value": 1}]}]}]})",
         "no component offers an animated property 'glow'"},
        {R"({"states": [{"name": "a"}], "defaultState": "b"})", "no state 'b' to start in"},
    };
    for (const auto& c : cases) {
        try {
            Engine::AnimatorController::FromJson(Engine::Json::parse(c.json), nullptr);
            // Records the failure without leaving the loop, so one accepted controller does not
            // hide the cases after it.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.json << "\n"
                                                                                 << e.what();
        }
    }
}

}  // namespace
