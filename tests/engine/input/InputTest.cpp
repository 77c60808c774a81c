// Touches from platform finger events, frame by frame: phases, finger ids,
// a press and lift inside one frame, cancelling, and the first finger
// driving the mouse; keys and the wheel axis.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using T = PlatformEvent::Type;

// Both helpers only queue an event. Input changes when the next Step takes the queue in, so a Step
// stands between sending and checking.
class InputTest : public ZembrantTest::EngineTest {
protected:
    // The pointer is the platform's own number for a finger. Input hands out small ids of its own,
    // so pointer 77 is seen as fingerId 0.
    void Send(T type, int pointer = 0, Vector2 at = {}) {
        PlatformEvent e;
        e.type = type;
        e.pointerId = pointer;
        e.position = at;
        Runtime::GetBackend().QueueEvent(e);
    }
    void Key(T type, KeyCode key) {
        PlatformEvent e;
        e.type = type;
        e.key = static_cast<int>(key);
        Runtime::GetBackend().QueueEvent(e);
    }
};

TEST_F(InputTest, AFingerGoesThroughItsPhasesFrameByFrame) {
    Send(T::FingerDown, 77, {100, 200});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
    // A held finger with no event in the frame turns Stationary.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Send(T::FingerMove, 77, {110, 200});
    Send(T::FingerMove, 77, {115, 190});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (100, 200) to (110, 200) to (115, 190) is (10, 0) plus (5, -10), which makes (15, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{15, -10})) << "moves of a frame add up";
    Send(T::FingerUp, 77, {115, 190});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Ended is shown for one frame, then the touch leaves the list and index 0 is out of range.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, FingerIdsAreTheLowestFreeAndTouchesKeepTheirOrder) {
    Send(T::FingerDown, 5, {1, 1});
    Send(T::FingerDown, 9, {2, 2});
    Step();
    Send(T::FingerUp, 5, {1, 1});
    // The first step shows pointer 5 as Ended; the second removes it and so frees id 0. Pointer 9
    // keeps id 1, though its index moves from 1 to 0.
    Step();
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    Send(T::FingerDown, 3, {3, 3});
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "the older finger stays first";
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the freed id is taken again";
    // FindTouch goes by finger id and GetTouch by index: the touch with id 0 is at index 1 here.
    EXPECT_EQ(Input::FindTouch(0)->position, (Vector2{3, 3}));
    EXPECT_FALSE(Input::FindTouch(2).has_value());
}

TEST_F(InputTest, APressAndLiftInOneFrameIsSeenAsBothInTurn) {
    Send(T::FingerDown, 1, {50, 60});
    // Both events wait in the queue for the same Step. The lift is held over to the next frame, so
    // code that looks once a frame sees the press before the release, for the touch and for the
    // mouse button alike.
    Send(T::FingerUp, 1, {50, 60});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, LosingFocusCancelsEveryTouch) {
    Send(T::FingerDown, 1, {10, 10});
    Send(T::FingerDown, 2, {20, 20});
    Step();
    Send(T::FocusLost);
    // The touches stay listed for one frame as Canceled, so that code following them can let go,
    // while the mouse button is already up.
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A move without a new FingerDown must not bring a cancelled touch back.
    Send(T::FingerMove, 1, {30, 30});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0) << "a cancelled finger is gone, moves or not";
}

TEST_F(InputTest, OnlyTheFirstFingerDrivesTheMouse) {
    Send(T::FingerDown, 1, {10, 10});
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    Send(T::FingerDown, 2, {300, 300});
    Send(T::FingerMove, 1, {12, 14});
    Step();
    EXPECT_EQ(Input::MousePosition(), (Vector2{12, 14}));
    Send(T::FingerUp, 1, {12, 14});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Pointer 2 is now the only finger down, yet the mouse stays where pointer 1 left it.
    Send(T::FingerMove, 2, {310, 300});
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the second finger does not take over";
    EXPECT_EQ(Input::MousePosition(), (Vector2{12, 14}));
}

TEST_F(InputTest, KeysByNameAndTheWheelAxis) {
    EXPECT_EQ(KeyCodeFromName("B"), KeyCode::B);
    EXPECT_EQ(KeyCodeFromName("Space"), KeyCode::Space);
    EXPECT_EQ(KeyCodeFromName("Alpha7"), KeyCode::Alpha7);
    // Names match with their case, so "B" is a key and "b" is none.
    EXPECT_FALSE(KeyCodeFromName("b").has_value());
    EXPECT_FALSE(KeyCodeFromName("Shift").has_value());
    Key(T::KeyDown, KeyCode::B);
    PlatformEvent wheel;
    wheel.type = T::Wheel;
    wheel.wheel = -2.0f;
    Runtime::GetBackend().QueueEvent(wheel);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    // The axis is a tenth of the wheel's movement: -2 gives -0.2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // The key was never lifted, so it is still held, but GetKeyDown was true just for the frame of
    // the press. The wheel likewise counts for one frame and falls back to 0.
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::GetKey(KeyCode::B));
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

}  // namespace
