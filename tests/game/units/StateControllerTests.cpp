// The keyed state machine of a unit: registration, ignored changes, unknown
// keys and reverts, with states that only record what happens to them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/units/fsm/UnitStateController.h"
#include "support/EngineTest.h"

namespace {

using Quarn::FSM::EState;
using Quarn::FSM::IState;
using Quarn::FSM::UnitStateController;
using Quarn::Units::UnitBase;

// Drives a unit's state controller with states that write a line to a shared journal on every
// call, so the tests can compare the exact order of enters, exits and updates. A test registers
// states under keys, changes or reverts the key, then checks three things that must agree: the
// journal, the controller's keys and the machine's state objects. The states do no work of their
// own, so each line in the journal comes from a call made by the controller or its machine.
class RecordingState : public IState<UnitBase> {
public:
    RecordingState(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}
    void Enter() override { _journal.push_back("enter " + _name); }
    void Execute() override { _journal.push_back("execute " + _name); }
    void Exit() override { _journal.push_back("exit " + _name); }
    void Update() override { _journal.push_back("update " + _name); }

private:
    std::string _name;
    // A reference, not a copy: all states of a test write to one list, which must outlive them.
    std::vector<std::string>& _journal;
};

class StateControllerTest : public ZembrantTest::EngineTest {
protected:
    void Add(EState key, const std::string& name) {
        // The controller takes ownership of the state, so the tests can only observe it through
        // the journal or GetState.
        controller.AddState(key, std::make_unique<RecordingState>(name, journal));
    }
    // Declared before the controller and therefore destroyed after it, since states owned by the
    // controller refer to this list.
    std::vector<std::string> journal;
    // There is no unit behind the controller; the recording states never ask for one.
    UnitStateController controller{nullptr};
};

TEST_F(StateControllerTest, TheFirstRegistrationOfAKeyWins) {
    Add(EState::Move, "move");
    Add(EState::Move, "second move");
    controller.ChangeState(EState::Move);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter move"}));
}

TEST_F(StateControllerTest, AChangeToTheCurrentKeyIsIgnoredAndTheFirstIdleToo) {
    Add(EState::Idle, "idle");
    Add(EState::Battle, "battle");
    controller.ChangeState(EState::Idle);  // the controller starts at Idle
    EXPECT_TRUE(journal.empty());
    // Key and machine differ at this point: the key already reads Idle while the machine holds no
    // state, so the idle state's Enter has not run.
    EXPECT_EQ(controller.Machine().CurrentState(), nullptr);
    controller.ChangeState(EState::Battle);
    controller.ChangeState(EState::Battle);
    controller.ChangeState(EState::Idle);
    // The first change to Battle has no state to exit, the second is ignored as the same key, and
    // the change to Idle now does enter idle because Battle lies in between.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter battle", "exit battle", "enter idle"}));
    EXPECT_EQ(controller.State(), EState::Idle);
    EXPECT_EQ(controller.PreviousState(), EState::Battle);
}

TEST_F(StateControllerTest, AnUnregisteredKeyIsLoggedAndChangesNothing) {
    Add(EState::Move, "move");
    controller.ChangeState(EState::Move);
    controller.ChangeState(EState::Pause);
    EXPECT_TRUE(Log().Contains("Pause : 상태의 스테이트가 등록되어있지않습니다"));
    EXPECT_EQ(controller.State(), EState::Move);
    // No "exit move" appears, so the missing key must be found out before the current state is
    // left.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter move"}));
}

TEST_F(StateControllerTest, UpdateStepsOnlyTheCurrentState) {
    Add(EState::Move, "move");
    // With a state registered but none entered, an update must pass quietly instead of reaching
    // for a current state.
    controller.UpdateState();
    EXPECT_TRUE(journal.empty());
    controller.ChangeState(EState::Move);
    controller.UpdateState();
    EXPECT_EQ(journal.back(), "update move");
}

TEST_F(StateControllerTest, RevertingWithoutTwoStatesDoesNothing) {
    Add(EState::Move, "move");
    controller.RevertToPreviousState();
    EXPECT_TRUE(journal.empty());
    controller.ChangeState(EState::Move);
    // The first revert had no state at all; this one has a current state but no previous one, and
    // must leave Move running without an exit or a second enter.
    controller.RevertToPreviousState();
    EXPECT_EQ(controller.State(), EState::Move);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter move"}));
}

// A freeze pauses a fighting unit and reverts when it ends; the keys must
// keep naming the machine's states however often that happens.
TEST_F(StateControllerTest, KeysAndMachineAgreeAfterEveryRevert) {
    Add(EState::Battle, "battle");
    Add(EState::Pause, "pause");
    controller.ChangeState(EState::Battle);
    controller.ChangeState(EState::Pause);
    for (int revert = 1; revert <= 3; ++revert) {
        controller.RevertToPreviousState();
        // Compares the state object the machine runs with the one registered under the
        // controller's key. If a revert moved only one of the two, a later change could be ignored
        // or accepted against the wrong key.
        EXPECT_EQ(controller.Machine().CurrentState(), controller.GetState(controller.State()))
            << "after revert " << revert;
        EXPECT_EQ(controller.Machine().PreviousState(),
                  controller.GetState(controller.PreviousState()))
            << "after revert " << revert;
    }
    // Each revert swaps the pair Battle and Pause. Starting in Pause, three swaps give Battle,
    // Pause, Battle.
    EXPECT_EQ(controller.State(), EState::Battle);
    // A change to the key the unit is in stays ignored after the reverts.
    journal.clear();
    controller.ChangeState(EState::Battle);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
