/*
 * Checks the DoTween operations against the frame in which they end, the value they leave on the
 * target and whether their completion action ran. A tween writes its first value inside the call
 * and then goes on once per Step, at four frames a second, so a tween of one second moves by
 * quarters. TimeBasedOperations lists the operations with a time as a table, which two tests run
 * through with the same expectations. The other tests look at speed, pause, cancellation,
 * awaiting, destroyed targets, arcs, rotation and the shipped curves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/tween/DoTween.h"
#include "presentation/tween/DoTweenManager.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;
using Quarn::Util::Color32;

// For values that come out of an interpolation. End values are compared with == instead, because a
// tween must write the given end value itself and not a computed one close to it.
constexpr float EPS = 1e-4f;

// One object of each kind a tween drives.
struct Targets {
    // Members are initialised in the order they are declared, so each object must stay above the
    // component pointers taken from it.
    Engine::GameObject* object = Engine::GameObject::Create("Target");
    Engine::GameObject* ui = Engine::GameObject::Create("Ui", true);
    Engine::Transform* transform = object->GetTransform();
    Engine::RectTransform* rect = ui->GetRectTransform();
    Engine::Image* image = ui->AddComponent<Engine::Image>();
    Engine::GameObject* label = Engine::GameObject::Create("Label", true);
    Engine::Text* text = label->AddComponent<Engine::Text>();
    // Filled by the DOFloatAsync entry, which has no target object of its own; the other
    // operations leave it empty.
    std::vector<float> values;
};

struct Operation {
    const char* name;
    // Starts the tween over `time` with the completion action.
    std::function<Engine::Task<void>(Targets&, float time, std::function<void()>)> start;
    // Whether the target shows the end value exactly.
    std::function<bool(const Targets&)> atEnd;
    // The call itself shows elapsed 0, and each frame adds 0.25 s. An operation that still shows a
    // frame at elapsed 1.0 needs a fifth frame to end; one that stops on reaching 1.0 ends in the
    // fourth. A new entry must give the number that fits its loop.
    int framesForOneSecond;  // at four frames a second
};

// Start and end differ in every component, some rising and some falling, so a component left out
// or mixed up shows in the end value.
const Vector3 FROM3{1, 2, 3};
const Vector3 TO3{5, -2, 7};
const Vector2 FROM2{10, 20};
const Vector2 TO2{-30, 40};
const Quaternion TURNED = Quaternion::AngleAxis(90.0f, Vector3::Forward());

std::vector<Operation> TimeBasedOperations() {
    return {
        {"DOMoveAsyncTimeBase (world)",
         [](Targets& t, float time, auto done) {
             return DoTween::DOMoveAsyncTimeBase(t.transform, FROM3, TO3, time,
                                                 ETweenCurveType::Linear, done);
         },
         [](const Targets& t) { return t.transform->Position() == TO3; }, 5},
        {"DOMoveAsyncTimeBase (anchored)",
         [](Targets& t, float time, auto done) {
             return DoTween::DOMoveAsyncTimeBase(t.rect, FROM2, TO2, time, ETweenCurveType::Linear,
                                                 done);
         },
         [](const Targets& t) { return t.rect->AnchoredPosition() == TO2; }, 5},
        {"DOMoveAsyncUnscaleTime",
         [](Targets& t, float time, auto done) {
             return DoTween::DOMoveAsyncUnscaleTime(t.rect, FROM2, TO2, time,
                                                    ETweenCurveType::Linear, done);
         },
         [](const Targets& t) { return t.rect->AnchoredPosition() == TO2; }, 5},
        {"DOScaleAsync",
         [](Targets& t, float time, auto done) {
             return DoTween::DOScaleAsync(t.transform, FROM3, TO3, time, ETweenCurveType::Linear,
                                          done);
         },
         [](const Targets& t) { return t.transform->LocalScale() == TO3; }, 5},
        {"ScaleAsync",
         [](Targets& t, float time, auto done) {
             return DoTween::ScaleAsync(t.transform, FROM3, TO3, time, ETweenCurveType::Linear,
                                        done);
         },
         [](const Targets& t) { return t.transform->LocalScale() == TO3; }, 5},
        {"DOColorAsync",
         [](Targets& t, float time, auto done) {
             return DoTween::DOColorAsync(t.image, Engine::Color::Red(), Engine::Color::Clear(),
                                          time, ETweenCurveType::Linear, done);
         },
         [](const Targets& t) { return t.image->color == Engine::Color::Clear(); }, 5},
        {"DOTextColorAsync",
         [](Targets& t, float time, auto done) {
             // 51 / 255 is 0.2, hence the green of 0.2f in the check below.
             return DoTween::DOTextColorAsync(t.text, Color32(255, 0, 0, 255),
                                              Color32(0, 51, 255, 0), time, ETweenCurveType::Linear,
                                              done);
         },
         [](const Targets& t) { return t.text->color == Engine::Color(0, 0.2f, 1, 0); }, 5},
        {"DOSizeDeltaAsync",
         [](Targets& t, float time, auto done) {
             return DoTween::DOSizeDeltaAsync(t.rect, FROM2, TO2, time, ETweenCurveType::Linear,
                                              done);
         },
         [](const Targets& t) { return t.rect->SizeDelta() == TO2; }, 5},
        {"DORotateAsync",
         [](Targets& t, float time, auto done) {
             // The rotation is written normalised, so the end check compares with
             // TURNED.Normalized() and not with TURNED.
             return DoTween::DORotateAsync(t.transform, Quaternion::Identity(), TURNED, time,
                                           ETweenCurveType::Linear, done);
         },
         [](const Targets& t) { return t.transform->Rotation() == TURNED.Normalized(); }, 4},
        {"DOFillAmountAsync",
         [](Targets& t, float time, auto done) {
             return DoTween::DOFillAmountAsync(t.image, 0.0f, 0.7f, time, ETweenCurveType::Linear,
                                               done);
         },
         [](const Targets& t) { return t.image->fillAmount == 0.7f; }, 4},
        {"DOParabolicMoveTimeBaseAsync",
         [](Targets& t, float time, auto done) {
             // Here the time comes before the height of 2.
             return DoTween::DOParabolicMoveTimeBaseAsync(t.transform, FROM3, TO3, time, 2.0f,
                                                          ETweenCurveType::Linear, done);
         },
         [](const Targets& t) { return t.transform->Position() == TO3; }, 4},
        {"DOMoveAlongParabola_TimeBaseAsync",
         [](Targets& t, float time, auto done) {
             // Here the height comes before the time, the other way round from the operation
             // above. Both are floats, so the compiler accepts them swapped.
             return DoTween::DOMoveAlongParabola_TimeBaseAsync(t.transform, FROM3, TO3, 2.0f, time,
                                                               true, ETweenCurveType::Linear, done);
         },
         [](const Targets& t) { return t.transform->Position() == TO3; }, 4},
        {"DOFloatAsync",
         [](Targets& t, float time, auto done) {
             // The setter keeps a reference to the caller's Targets, which must outlive the task.
             return DoTween::DOFloatAsync(
                 3.0f, 11.0f, time, ETweenCurveType::Linear,
                 [&t](float v) { t.values.push_back(v); }, done);
         },
         [](const Targets& t) { return !t.values.empty() && t.values.back() == 11.0f; }, 4},
    };
}

class DoTweenTest : public PresentationTest {};

TEST_F(DoTweenTest, TheFirstFrameRunsInsideTheCall) {
    Targets t;
    // The call gives no curve, and the value after one frame, 2 + 0.25 * (4 - 2) = 2.5, is that of
    // a straight one.
    auto task = DoTween::DOScaleAsync(t.transform, Vector3(2, 2, 2), Vector3(4, 4, 4), 1.0f);
    EXPECT_EQ(t.transform->LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(task.IsCompleted());
    // The call counted its own frame: one frame later a quarter is done.
    Step();
    EXPECT_EQ(t.transform->LocalScale(), Vector3(2.5f, 2.5f, 2.5f));
}

// elapsed <= time shows progress 1 one frame before the end value; elapsed <
// time writes the end value in the frame it reaches the time.
TEST_F(DoTweenTest, EachOperationEndsOnItsFrameWithTheExactEndValue) {
    for (const Operation& op : TimeBasedOperations()) {
        SCOPED_TRACE(op.name);
        // Fresh targets for each operation: several share a property and an end value, such as
        // DOScaleAsync and ScaleAsync, and on a used target the second would pass without doing
        // anything.
        Targets t;
        int done = 0;
        auto task = op.start(t, 1.0f, [&] { ++done; });
        Step(op.framesForOneSecond - 1);
        EXPECT_FALSE(task.IsCompleted());
        Step();
        // ASSERT leaves the whole test, so the operations after the first one that fails here are
        // not run.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_TRUE(op.atEnd(t));
        EXPECT_EQ(done, 1);
    }
}

// A time of 0 has no in-between frame (its progress would be 0 / 0).
TEST_F(DoTweenTest, ATimeOfZeroOrLessEndsInsideTheCall) {
    for (float time : {0.0f, -1.0f}) {
        for (const Operation& op : TimeBasedOperations()) {
            SCOPED_TRACE(std::string(op.name) + " over " + std::to_string(time));
            Targets t;
            int done = 0;
            auto task = op.start(t, time, [&] { ++done; });
            ASSERT_TRUE(task.IsCompletedSuccessfully());
            EXPECT_TRUE(op.atEnd(t));
            EXPECT_EQ(done, 1);
            // Only DOFloatAsync fills this list. A reported 0 / 0 would be NaN, which the check on
            // the last value alone would miss if it came earlier.
            for (float v : t.values)
                EXPECT_FALSE(std::isnan(v));
        }
    }
}

TEST_F(DoTweenTest, ASpeedOfZeroOrLessArrivesAtOnce) {
    for (float speed : {0.0f, -2.0f}) {
        Targets t;
        int done = 0;
        auto straight = DoTween::DOMoveAsyncSpeedBase(t.transform, FROM3, TO3, speed,
                                                      ETweenCurveType::Linear, [&] { ++done; });
        EXPECT_TRUE(straight.IsCompletedSuccessfully());
        EXPECT_EQ(t.transform->Position(), TO3);
        // The arc gets another end point than the straight move, since the target already stands
        // on TO3 and an arc that did nothing would pass.
        auto arc = DoTween::DOMoveAlongParabola_SpeedBaseAsync(t.transform, FROM3, Vector3(9, 9, 9),
                                                               1.0f, speed, ETweenCurveType::Linear,
                                                               [&] { ++done; });
        EXPECT_TRUE(arc.IsCompletedSuccessfully());
        EXPECT_EQ(t.transform->Position(), Vector3(9, 9, 9));
        EXPECT_EQ(done, 2);
    }
}

TEST_F(DoTweenTest, ASpeedBasedMoveLastsDistanceOverSpeed) {
    Targets t;
    // A distance of 2 at speed 2 takes 1 s: 0.5 along z per frame, ending in the fourth.
    auto task =
        DoTween::DOMoveAsyncSpeedBase(t.transform, Vector3(0, 0, 0), Vector3(0, 0, 2), 2.0f);
    Step();
    EXPECT_EQ(t.transform->Position(), Vector3(0, 0, 0.5f));
    Step(2);
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(t.transform->Position(), Vector3(0, 0, 2));

    // A distance of 0 gives a time of 0, so this ends inside the call like a tween without time.
    auto still = DoTween::DOMoveAsyncSpeedBase(t.transform, FROM3, FROM3, 1.0f);
    EXPECT_TRUE(still.IsCompletedSuccessfully());
}

TEST_F(DoTweenTest, GameTimeTweensStandStillWhilePausedAndUnscaledOnesGoOn) {
    Engine::Time::SetTimeScale(0.0f);
    // Runs one frame at the new scale first, so that no tween starts in a frame that was entered
    // at the old one.
    Step();
    Targets t;
    auto scaled = DoTween::DOScaleAsync(t.transform, FROM3, TO3, 0.5f);
    auto unscaled = DoTween::DOMoveAsyncUnscaleTime(t.rect, FROM2, TO2, 0.5f);
    auto value = DoTween::DOFloatAsync(0.0f, 10.0f, 1.0f, ETweenCurveType::Linear,
                                       [&](float v) { t.values.push_back(v); });
    Step(8);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_EQ(t.transform->LocalScale(), FROM3);
    EXPECT_TRUE(unscaled.IsCompletedSuccessfully());
    EXPECT_TRUE(value.IsCompletedSuccessfully());
    // DOFloatAsync has no unscaled variant in its name, yet it counts real time: with the game
    // paused it still reports every quarter and the end value.
    EXPECT_EQ(t.values, (std::vector<float>{0.0f, 2.5f, 5.0f, 7.5f, 10.0f}));
}

TEST_F(DoTweenTest, FloatReportsOncePerFrameThenTheEndValueThenCompletes) {
    std::vector<std::string> calls;
    auto task = DoTween::DOFloatAsync(
        0.0f, 10.0f, 1.0f, ETweenCurveType::Linear,
        [&](float v) { calls.push_back(std::to_string(v)); }, [&] { calls.push_back("done"); });
    Step(4);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // Progress 0, 0.25, 0.5 and 0.75 are reported by the call and the first three frames. The
    // fourth frame reports the end value and then runs the action, so an action may rely on the
    // setter having seen 10.
    EXPECT_EQ(calls, (std::vector<std::string>{"0.000000", "2.500000", "5.000000", "7.500000",
                                               "10.000000", "done"}));
}

TEST_F(DoTweenTest, ACancelledTweenKeepsItsLastValueAndSkipsItsAction) {
    Targets t;
    Engine::CancellationTokenSource source;
    int done = 0;
    auto task = DoTween::DOScaleAsync(
        t.transform, Vector3(0, 0, 0), Vector3(1, 1, 1), 1.0f, ETweenCurveType::Linear,
        [&] { ++done; }, source.Token());
    Step(2);
    // Cancel only marks the token; the tween sees it when it next runs. The scale is 0.5 after two
    // frames, and the third frame ends the task without writing 0.75.
    source.Cancel();
    EXPECT_FALSE(task.IsCompleted());  // tested at its next frame
    Step();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(t.transform->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(done, 0);
    // The cancellation reaches whoever asks for the result as an exception, so callers that cancel
    // must expect it.
    EXPECT_THROW(task.GetResult(), Engine::OperationCanceled);
}

TEST_F(DoTweenTest, ATweenWhoseTimeRanOutWhenCancelledStillEnds) {
    Targets t;
    Engine::CancellationTokenSource source;
    int done = 0;
    auto task = DoTween::DORotateAsync(
        t.transform, Quaternion::Identity(), TURNED, 1.0f, ETweenCurveType::Linear, [&] { ++done; },
        source.Token());
    Step(3);
    // 0.75 s have passed. The next frame brings the elapsed time to 1.0, which ends
    // DORotateAsync's loop before the token counts, so the end is reached and the action runs. The
    // outcome depends on an operation that ends in its fourth frame.
    source.Cancel();
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(done, 1);
}

TEST_F(DoTweenTest, ATokenCancelledBeforeTheCall) {
    Targets t;
    Engine::CancellationTokenSource source;
    source.Cancel();
    int done = 0;
    // The start value is still written before the token stops the tween, all inside the call.
    auto running = DoTween::DOScaleAsync(
        t.transform, FROM3, TO3, 1.0f, ETweenCurveType::Linear, [&] { ++done; }, source.Token());
    EXPECT_TRUE(running.IsCanceled());
    EXPECT_EQ(t.transform->LocalScale(), FROM3);
    // With a time of 0 there is no frame in which the token would be tested, so the tween ends
    // normally. The one count in done is from this call, not from the cancelled one.
    auto over = DoTween::DORotateAsync(
        t.transform, Quaternion::Identity(), TURNED, 0.0f, ETweenCurveType::Linear, [&] { ++done; },
        source.Token());
    EXPECT_TRUE(over.IsCompletedSuccessfully());
    EXPECT_EQ(done, 1);
}

// Copies flag at the moment the awaiting code goes on, which shows whether the action had run by
// then. The task is held by value, but the three flags are references kept in the coroutine's
// frame and must outlive it. Failures other than a cancellation are not caught and would fault the
// returned task.
Engine::Task<void> AwaitAndLook(Engine::Task<void> tween, const bool& flag, bool& sawFlag,
                                bool& sawCancel) {
    try {
        co_await tween;
        sawFlag = flag;
    } catch (const Engine::OperationCanceled&) {
        sawCancel = true;
    }
}

TEST_F(DoTweenTest, AnAwaitingCallerSeesTheActionsEffectOrTheCancellation) {
    Targets t;
    bool flag = false, sawFlag = false, sawCancel = false;
    Engine::Task<void>* self = nullptr;
    // Starts as true so that the false expected later can only have been written by the action.
    bool completedInAction = true;
    auto tween = DoTween::DOScaleAsync(t.transform, FROM3, TO3, 0.5f, ETweenCurveType::Linear, [&] {
        flag = true;
        completedInAction = self->IsCompleted();
    });
    // Must be set before the tween ends, because the action reads through it. That holds for 0.5
    // s; with a time of 0 the action would run inside the call, while self is still null.
    self = &tween;
    auto waiter = AwaitAndLook(tween, flag, sawFlag, sawCancel);
    // 0.5 s are reached in the second frame, which still shows progress 1; the third writes the
    // end value, runs the action, completes the task and lets the waiter go on, in that order.
    Step(3);
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
    EXPECT_FALSE(completedInAction);
    EXPECT_TRUE(sawFlag);

    Engine::CancellationTokenSource source;
    auto cancelled =
        AwaitAndLook(DoTween::DOScaleAsync(t.transform, FROM3, TO3, 1.0f, ETweenCurveType::Linear,
                                           {}, source.Token()),
                     flag, sawFlag, sawCancel);
    source.Cancel();
    Step();
    EXPECT_TRUE(sawCancel);
}

TEST_F(DoTweenTest, ADestroyedTargetEndsTheTaskWithThatFailure) {
    Targets t;
    int done = 0;
    auto task = DoTween::DOScaleAsync(t.transform, FROM3, TO3, 1.0f, ETweenCurveType::Linear,
                                      [&] { ++done; });
    Engine::Destroy(t.object);
    Step(2);
    // Losing the target is a fault and not a cancellation, so code that catches only
    // OperationCanceled does not catch it.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), Engine::MissingReferenceError);
    EXPECT_EQ(done, 0);
}

TEST_F(DoTweenTest, TheLinearArcPeaksAtHalfTimeWhateverTheCurve) {
    Targets t;
    // The height follows plain progress and the travel follows the curve. At progress 0.5 the arc
    // is at its full height of 2, while a quintic ease-in gives 0.5^5 = 0.03125 and so x = 0.125,
    // below the bound of 0.2.
    auto task = DoTween::DOParabolicMoveTimeBaseAsync(
        t.transform, Vector3(0, 0, 0), Vector3(4, 0, 0), 1.0f, 2.0f, ETweenCurveType::EaseInQuint);
    Step(2);
    EXPECT_NEAR(t.transform->Position().y, 2.0f, EPS);
    EXPECT_LT(t.transform->Position().x, 0.2f);  // the travel eases in
    Step(2);
    EXPECT_EQ(t.transform->Position(), Vector3(4, 0, 0));
}

TEST_F(DoTweenTest, TheCurveArcTurnsItsXAxisAlongThePath) {
    Targets t;
    auto task = DoTween::DOMoveAlongParabola_TimeBaseAsync(t.transform, Vector3(0, 0, 0),
                                                           Vector3(4, 0, 0), 2.0f, 1.0f, true);
    Step();
    // p = 0.25: x = 1, y = (0.25 * 4) * 0.75 * 2 = 1.5, reached from the start.
    EXPECT_NEAR(t.transform->Position().x, 1.0f, EPS);
    EXPECT_NEAR(t.transform->Position().y, 1.5f, EPS);
    Vector3 right = t.transform->Right();
    // The direction is that of the step just made, from (0, 0) to (1, 1.5), and the object's right
    // axis has to point along it.
    EXPECT_NEAR(std::atan2(right.y, right.x), std::atan2(1.5f, 1.0f), 1e-3f);
    Step(3);
    EXPECT_EQ(t.transform->Position(), Vector3(4, 0, 0));

    Targets still;
    // With the flag false the object travels the same arc but keeps its rotation.
    auto flat = DoTween::DOMoveAlongParabola_TimeBaseAsync(still.transform, Vector3(0, 0, 0),
                                                           Vector3(4, 0, 0), 2.0f, 1.0f, false);
    Step(2);
    EXPECT_EQ(still.transform->Rotation(), Quaternion::Identity());
}

TEST_F(DoTweenTest, TheSpeedArcTurnsItsYAxisAlongThePathAndLandsOnTheEnd) {
    Targets t;
    // The height of 0 makes the path straight along x, so the direction is known exactly: the up
    // axis must become (1, 0, 0). A distance of 10 at speed 10 takes 1 s, four frames in all.
    auto task = DoTween::DOMoveAlongParabola_SpeedBaseAsync(t.transform, Vector3(0, 0, 0),
                                                            Vector3(10, 0, 0), 0.0f, 10.0f);
    Step();
    Vector3 up = t.transform->Up();
    EXPECT_NEAR(up.x, 1.0f, 1e-3f);
    EXPECT_NEAR(up.y, 0.0f, 1e-3f);
    Step(3);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(t.transform->Position(), Vector3(10, 0, 0));
}

TEST_F(DoTweenTest, RotationIsTheNormalisedLerpOfTheCurveValue) {
    Targets t;
    auto task = DoTween::DORotateAsync(t.transform, Quaternion::Identity(), TURNED, 1.0f);
    // Halfway between no turn and 90 degrees a normalised lerp gives 45 by symmetry. At other
    // points it differs slightly from an even turn, so a check there would need other numbers.
    Step(2);
    EXPECT_NEAR(t.transform->EulerAngles().z, 45.0f, 1e-2f);
}

TEST_F(DoTweenTest, StopTweenCancelsTheSourcesTweensAndLetsTheSourceGo) {
    Targets t;
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    auto task = DoTween::DOScaleAsync(t.transform, FROM3, TO3, 1.0f, ETweenCurveType::Linear, {},
                                      source->Token());
    // This form takes the shared pointer by reference, cancels and then empties it. The tween
    // still sees the cancellation in the next frame, after the caller's pointer has gone.
    DoTween::StopTween(source);
    EXPECT_EQ(source, nullptr);
    Step();
    EXPECT_TRUE(task.IsCanceled());
    DoTween::StopTween(source);  // null: nothing
    DoTween::StopTween(static_cast<Engine::CancellationTokenSource*>(nullptr));
}

TEST_F(DoTweenTest, TweenStopHandlersAreKeptAndNeverRaised) {
    int raised = 0;
    auto first = DoTween::RegisterOnTweenStop([&] { ++raised; });
    DoTween::RegisterOnTweenStop([&] { ++raised; });
    // The value returned by RegisterOnTweenStop is the key for taking the handler out. It works
    // once; a second try finds nothing and returns false.
    EXPECT_TRUE(DoTween::UnregisterOnTweenStop(first));
    EXPECT_FALSE(DoTween::UnregisterOnTweenStop(first));
    EXPECT_EQ(DoTween::TweenStopHandlerCount(), 1u);
    Engine::CancellationTokenSource source;
    Targets t;
    auto task = DoTween::DOScaleAsync(t.transform, FROM3, TO3, 1.0f, ETweenCurveType::Linear, {},
                                      source.Token());
    // The raw pointer form cancels too but cannot empty the caller's source. The handler still
    // registered is not called by it.
    DoTween::StopTween(&source);
    Step(2);
    EXPECT_EQ(raised, 0);
}

TEST_F(DoTweenTest, TheShippedCurvesStartAtZeroAndEndAtOne) {
    // Casts 0 to 7 to the enum, so this depends on the order and the number of its values and must
    // be changed along with them.
    for (int i = 0; i < 8; ++i) {
        auto type = static_cast<ETweenCurveType>(i);
        SCOPED_TRACE(Vexil::Util::DataControl::EnumText(type));
        Engine::AnimationCurve curve = Quarn::Tween::DoTweenManager::GetCurveType(type);
        EXPECT_NEAR(curve.Evaluate(0.0f), 0.0f, EPS);
        EXPECT_NEAR(curve.Evaluate(1.0f), 1.0f, EPS);
        // Samples between the ends as well, since a curve can start at 0 and end at 1 and still
        // leave that range on the way.
        for (float p = 0.0f; p <= 1.0f; p += 0.05f) {
            EXPECT_GE(curve.Evaluate(p), -EPS);
            EXPECT_LE(curve.Evaluate(p), 1.0f + EPS);
        }
    }
    // The sine ease-in is 1 - cos(p * pi / 2), about 0.293 at p = 0.5. This tells the curve from a
    // straight one, which the range checks above cannot do.
    EXPECT_NEAR(
        Quarn::Tween::DoTweenManager::GetCurveType(ETweenCurveType::EaseInSine).Evaluate(0.5f),
        1.0f - std::cos(3.14159265f / 4.0f), 1e-3f);
    // A curve that is not found logs a warning and is replaced by a straight one, which would pass
    // the loop above; the empty log shows that all eight were found.
    EXPECT_EQ(Log().Count(Engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace PresentationTests
