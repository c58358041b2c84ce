/*
 * Pins down the order of events, the current state and the errors of the state machine. Most tests
 * share a fixture with three linked states, whose recorder writes machine and state events into
 * one list. A table of steps covers the plain sequences, and separate tests cover calls made from
 * inside a callback, refused operations and the small helper types. A trigger that moves the
 * machine is reported by the state first, then as a state change, then by the machine.
 */
#include "FsaRecorder.h"

#include "Engine/Core/Errors.h"
#include "Plugins/FSA/NullState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace fsa_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A -x-> B -y-> C (terminal), A -self-> A.
struct ThreeStates : ::testing::Test {
    ThreeStates() {
        a.Add("x", &b);
        a.Add("self", &a);
        b.Add("y", &c);
        c.MakeTerminal();
        // Only watched states add their own TriggerReceived lines, so all three are needed to show
        // which state handled a trigger.
        recorder.Watch(a);
        recorder.Watch(b);
        recorder.Watch(c);
    }

    // The states come before the machine because it keeps a pointer to a, and the recorder comes
    // last because it subscribes to the machine.
    NamedState a{"A"}, b{"B"}, c{"C"};
    Machine fsa{&a};
    FsaRecorder recorder{fsa};
};

// One call on the machine; the trigger text is used only when the kind is Fire.
struct Step {
    enum Kind { Run, Stop, Fire } kind;
    Trigger trigger = {};
};

// One row of the table: the calls to make, the full list of events they must cause, and the state
// and running flag left at the end.
struct OrderCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> events;
    std::string finalState;
    bool running;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the fixture with the table parameter, so each row starts with fresh states, a fresh
// machine and an empty event list.
class EventOrder : public ThreeStates, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(EventOrder, MatchesTable) {
    const OrderCase& c = GetParam();
    for (const Step& step : c.steps) {
        switch (step.kind) {
            case Step::Run:
                fsa.Run();
                break;
            case Step::Stop:
                fsa.Stop();
                break;
            case Step::Fire:
                fsa.Trigger(step.trigger);
                break;
        }
    }
    // Compares the whole list in order, so an extra event fails the test just as a missing one
    // does.
    EXPECT_THAT(recorder.Events, ElementsAreArray(c.events));
    EXPECT_EQ(NameOf(fsa.CurrentState()), c.finalState);
    EXPECT_EQ(fsa.IsRunning(), c.running);
}

const Step run{Step::Run}, stop{Step::Stop};
Step Fire(Trigger t) {
    return {Step::Fire, std::move(t)};
}

// Each row pins one rule. Entering the initial state is reported as a change from null, also on a
// restart after Stop, although the stopped machine still holds its old state. A trigger without a
// transition gives no StateChanged but still reaches both the state and the machine. The last
// argument turns the row's name into the test name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fsa, EventOrder,
    ::testing::Values(OrderCase{"RunEntersInitialState", {run}, {"Ran", "StateChanged(null,A)"}, "A", true},
                      OrderCase{"SecondRunIsSilentAndKeepsState",
                                {run, Fire("x"), run},
                                {"Ran", "StateChanged(null,A)", "A.TriggerReceived(x)", "StateChanged(A,B)",
                                 "TriggerReceived(x)"},
                                "B",
                                true},
                      OrderCase{"MovingTriggerTellsStateThenChangeThenMachine",
                                {run, Fire("x")},
                                {"Ran", "StateChanged(null,A)", "A.TriggerReceived(x)", "StateChanged(A,B)",
                                 "TriggerReceived(x)"},
                                "B",
                                true},
                      OrderCase{"IgnoredTriggerStillReachesStateAndMachine",
                                {run, Fire("y")},
                                {"Ran", "StateChanged(null,A)", "A.TriggerReceived(y)", "TriggerReceived(y)"},
                                "A",
                                true},
                      OrderCase{"SelfTransitionIsReportedAsChange",
                                {run, Fire("self")},
                                {"Ran", "StateChanged(null,A)", "A.TriggerReceived(self)",
                                 "StateChanged(A,A)", "TriggerReceived(self)"},
                                "A",
                                true},
                      OrderCase{"NotRunningIgnoresTriggersAndStop", {Fire("x"), stop}, {}, "null", false},
                      OrderCase{"StopKeepsCurrentStateAndIgnoresLaterTriggers",
                                {run, Fire("x"), stop, Fire("y"), stop},
                                {"Ran", "StateChanged(null,A)", "A.TriggerReceived(x)", "StateChanged(A,B)",
                                 "TriggerReceived(x)", "Stopped"},
                                "B",
                                false},
                      OrderCase{"RunAfterStopRestartsAtInitialState",
                                {run, Fire("x"), stop, run},
                                {"Ran", "StateChanged(null,A)", "A.TriggerReceived(x)", "StateChanged(A,B)",
                                 "TriggerReceived(x)", "Stopped", "Ran", "StateChanged(null,A)"},
                                "A",
                                true},
                      OrderCase{"TerminalStateKeepsRunningAndReceiving",
                                {run, Fire("x"), Fire("y"), Fire("x")},
                                {"Ran", "StateChanged(null,A)", "A.TriggerReceived(x)", "StateChanged(A,B)",
                                 "TriggerReceived(x)", "B.TriggerReceived(y)", "StateChanged(B,C)",
                                 "TriggerReceived(y)", "C.TriggerReceived(x)", "TriggerReceived(x)"},
                                "C",
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// Reaching a terminal state only changes what IsInTerminalState answers; stopping is left to the
// caller.
TEST_F(ThreeStates, TerminalStateIsReportedButDoesNotStop) {
    fsa.Run();
    EXPECT_FALSE(fsa.IsInTerminalState());
    fsa.Trigger("x");
    fsa.Trigger("y");
    EXPECT_TRUE(fsa.IsInTerminalState());
    EXPECT_TRUE(fsa.IsRunning());
}

// Stops the machine from inside the change that "y" causes. The recorder subscribed first, so
// StateChanged(B,C) is written before Stopped. The outer Trigger call then still finishes with
// TriggerReceived(y), although the machine is no longer running.
TEST_F(ThreeStates, StopFromStateChangedComesBeforeOuterTriggerReceived) {
    fsa.SubscribeStateChanged([&](game::IFsa<Trigger>& sender, const game::StateChangeArgs<Trigger>& args) {
        if (args.NewState != nullptr && args.NewState->IsTerminal()) sender.Stop();
    });
    fsa.Run();
    fsa.Trigger("x");
    recorder.Events.clear();
    fsa.Trigger("y");
    // The machine has stopped by now, so this trigger leaves no event in the expected list.
    fsa.Trigger("x");
    EXPECT_THAT(recorder.Events,
                ElementsAre("B.TriggerReceived(y)", "StateChanged(B,C)", "Stopped", "TriggerReceived(y)"));
    EXPECT_FALSE(fsa.IsRunning());
    EXPECT_EQ(fsa.CurrentState(), &c);
}

// Fires "y" while "x" is still being handled. B is already the current state when the callback
// runs, so it takes "y" and moves to C. The inner call finishes first, which puts
// TriggerReceived(y) before TriggerReceived(x).
TEST_F(ThreeStates, TriggerFromStateChangedIsHandledByNewStateBeforeOuterTriggerReceived) {
    fsa.SubscribeStateChanged([&](game::IFsa<Trigger>& sender, const game::StateChangeArgs<Trigger>& args) {
        // The nested change to C calls this subscriber again; the test for b keeps it from firing
        // a second time.
        if (args.NewState == &b) sender.Trigger("y");
    });
    fsa.Run();
    recorder.Events.clear();
    fsa.Trigger("x");
    EXPECT_THAT(recorder.Events,
                ElementsAre("A.TriggerReceived(x)", "StateChanged(A,B)", "B.TriggerReceived(y)",
                            "StateChanged(B,C)", "TriggerReceived(y)", "TriggerReceived(x)"));
    EXPECT_EQ(fsa.CurrentState(), &c);
}

TEST_F(ThreeStates, EventsCarryTheMachineAsSenderAndTheStateTheMachine) {
    game::IFsa<Trigger>* ranSender = nullptr;
    game::IFsa<Trigger>* stateArgsFsa = nullptr;
    fsa.SubscribeRan([&](game::IFsa<Trigger>& sender) { ranSender = &sender; });
    a.SubscribeTriggerReceived(
        [&](StateBase&, const game::TriggerArgs<Trigger>& args) { stateArgsFsa = args.Fsa; });
    fsa.Run();
    fsa.Trigger("x");
    EXPECT_EQ(ranSender, &fsa);
    EXPECT_EQ(stateArgsFsa, &fsa);
}

TEST(FsaErrors, NullInitialStateInConstructorNamesParameter) {
    try {
        Machine fsa(nullptr);
        // FAIL leaves the test at once, so a missing exception is not mistaken for a pass.
        FAIL() << "no error";
    } catch (const engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "initialState");
    }
}

// A machine may be built without an initial state, unlike one given an explicit null, and the
// problem then shows at Run.
TEST(FsaErrors, RunWithoutInitialStateThrowsAndStaysStopped) {
    Machine fsa;
    FsaRecorder recorder(fsa);
    try {
        fsa.Run();
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Initial state is not set.");
    }
    EXPECT_FALSE(fsa.IsRunning());
    EXPECT_EQ(fsa.CurrentState(), nullptr);
    // The check comes before any event is raised, so subscribers never hear of a run that did not
    // start.
    EXPECT_TRUE(recorder.Events.empty());
}

TEST(FsaErrors, InitialStateIsWritableOnlyWhileNotRunning) {
    NamedState a("A"), b("B");
    Machine fsa;
    fsa.SetInitialState(&a);
    fsa.Run();
    try {
        fsa.SetInitialState(&b);
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Initial state cannot be changed when FSA is running.");
    }
    EXPECT_EQ(fsa.InitialState(), &a);
    fsa.Stop();
    // Once stopped, even null is accepted as the initial state. The current state is separate and
    // stays at a.
    fsa.SetInitialState(nullptr);
    EXPECT_EQ(fsa.InitialState(), nullptr);
    EXPECT_EQ(fsa.CurrentState(), &a);
}

// A computed transition that yields no state would leave a running machine
// with nothing to hand the next trigger to.
TEST_F(ThreeStates, MoveToNullStateThrowsAndKeepsCurrentState) {
    // This form of Add takes a function that works out the target when the trigger arrives, so a
    // null target can only be found at that moment.
    a.Add("lost", [](game::IFsa<Trigger>&, const Trigger&, StateBase&) -> StateBase* { return nullptr; });
    fsa.Run();
    recorder.Events.clear();
    try {
        fsa.Trigger("lost");
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The current state moved the FSA to no state.");
    }
    EXPECT_EQ(fsa.CurrentState(), &a);
    EXPECT_TRUE(fsa.IsRunning());
    // The state hears the trigger before the move is tried. The exception then cuts the call
    // short, so neither StateChanged nor the machine's own TriggerReceived follows.
    EXPECT_THAT(recorder.Events, ElementsAre("A.TriggerReceived(lost)"));
    // A normal trigger still works after the exception, which shows that the failed move left the
    // machine usable.
    fsa.Trigger("x");
    EXPECT_EQ(fsa.CurrentState(), &b);
}

TEST(NullState, ReactsToNothing) {
    game::NullState<Trigger> idle;
    Machine fsa(&idle);
    int stateChanges = 0;
    fsa.SubscribeStateChanged([&](auto&, const auto&) { ++stateChanges; });
    fsa.Run();
    fsa.Trigger("anything");
    EXPECT_EQ(fsa.CurrentState(), &idle);
    // The single change is the entry from null during Run; the trigger adds none.
    EXPECT_EQ(stateChanges, 1);
    EXPECT_FALSE(fsa.IsInTerminalState());
}

TEST(StateChangeArgs, EqualityAndHashFollowBothStates) {
    NamedState a("A"), b("B");
    using Args = game::StateChangeArgs<Trigger>;
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((Args{nullptr, &a}), (Args{nullptr, &a}));
    EXPECT_EQ((Args{nullptr, &a}).Hash(), (Args{nullptr, &a}).Hash());
    EXPECT_NE((Args{nullptr, &a}), (Args{&a, nullptr}));
    EXPECT_NE((Args{&a, &b}), (Args{&b, &a}));
    // Swapping the two states must change the hash, so the old and new state cannot be weighted
    // alike.
    EXPECT_NE((Args{&a, &b}).Hash(), (Args{&b, &a}).Hash());
    EXPECT_EQ((Args{nullptr, nullptr}).Hash(), 0u);
    const std::size_t aHash = std::hash<StateBase*>{}(&a);
    // The old state's hash is multiplied by 397 and the new state's hash is taken as it is, while
    // a null state adds 0. That gives 0 when both are null.
    EXPECT_EQ((Args{&a, nullptr}).Hash(), aHash * 397);
    EXPECT_EQ((Args{nullptr, &a}).Hash(), aHash);
}

}  // namespace
}  // namespace fsa_test
