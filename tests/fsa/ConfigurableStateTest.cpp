/*
 * Checks how a state chooses the target for a trigger and how the machine acts on that choice. A
 * state keeps fixed targets and computed ones apart, and for the same trigger the computed one
 * wins. The fixture supplies three states, a machine that starts in Home, and a factory for
 * computed transitions that log their arguments.
 */
#include "FsaRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fsa_test {
namespace {

using ::testing::ElementsAre;

struct Targets : ::testing::Test {
    game::Transition<Trigger> ComputedTo(NamedState& target) {
        // Captures the fixture and the target by reference, so both must outlive the state that
        // holds the transition.
        return [this, &target](game::IFsa<Trigger>& fsa, const Trigger& trigger, StateBase& original) {
            calls.push_back({&fsa, trigger, &original});
            return &target;
        };
    }

    struct Call {
        game::IFsa<Trigger>* fsa;
        Trigger trigger;
        StateBase* original;
    };
    std::vector<Call> calls;
    NamedState home{"Home"}, fixed{"Fixed"}, computed{"Computed"};
    // Takes the address of home, the initial state, so it is declared after the states.
    Machine fsa{&home};
};

TEST_F(Targets, ComputedTransitionWinsOverFixedAndSeesMachineTriggerAndOrigin) {
    home.Add("t", &fixed);
    home.Add("t", ComputedTo(computed));
    fsa.Run();
    fsa.Trigger("t");
    EXPECT_EQ(fsa.CurrentState(), &computed);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].fsa, &fsa);
    EXPECT_EQ(calls[0].trigger, "t");
    EXPECT_EQ(calls[0].original, &home);
}

TEST_F(Targets, ComputedTransitionReturningItsOwnStateStillMoves) {
    home.Add("t", [](game::IFsa<Trigger>&, const Trigger&, StateBase& original) { return &original; });
    FsaRecorder recorder(fsa);
    fsa.Run();
    fsa.Trigger("t");
    // Returning the original state is a real move: the change is reported as Home to Home, before
    // the trigger itself is reported.
    EXPECT_THAT(recorder.Events, ElementsAre("Ran", "StateChanged(null,Home)", "StateChanged(Home,Home)",
                                             "TriggerReceived(t)"));
}

TEST_F(Targets, LaterAddReplacesEarlierOfSameKind) {
    home.Add("t", &fixed);
    home.Add("t", &computed);
    fsa.Run();
    fsa.Trigger("t");
    EXPECT_EQ(fsa.CurrentState(), &computed);
}

TEST_F(Targets, RemoveAndClearEmptyBothTables) {
    home.Add("t", &fixed);
    home.Add("t", ComputedTo(computed));
    home.Add("u", &fixed);
    EXPECT_TRUE(home.ReactsOn("t"));
    // One call drops both the fixed and the computed entry for "t"; the empty calls vector at the
    // end shows the function never ran.
    home.Remove("t");
    EXPECT_FALSE(home.ReactsOn("t"));
    EXPECT_TRUE(home.ReactsOn("u"));
    fsa.Run();
    fsa.Trigger("t");
    EXPECT_EQ(fsa.CurrentState(), &home);
    home.ClearTriggers();
    EXPECT_FALSE(home.ReactsOn("u"));
    fsa.Trigger("u");
    EXPECT_EQ(fsa.CurrentState(), &home);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Targets, EnumerationYieldsComputedThenUnseenFixedOnce) {
    home.Add("a", ComputedTo(computed));
    home.Add("b", ComputedTo(computed));
    home.Add("b", &fixed);
    home.Add("c", &fixed);
    // "b" sits in both tables: the computed pass yields a and b, then the fixed pass skips b and
    // yields c.
    EXPECT_THAT(std::vector<Trigger>(home.begin(), home.end()), ElementsAre("a", "b", "c"));

    NamedState onlyShadowed("S");
    onlyShadowed.Add("b", ComputedTo(computed));
    // Here the fixed table holds nothing but a shadowed key, so iteration must reach the end
    // without yielding a second "b".
    onlyShadowed.Add("b", &fixed);
    EXPECT_THAT(std::vector<Trigger>(onlyShadowed.begin(), onlyShadowed.end()), ElementsAre("b"));

    NamedState empty("E");
    EXPECT_TRUE(empty.begin() == empty.end());
}

TEST_F(Targets, TerminalFlagFollowsMakeTerminal) {
    EXPECT_FALSE(home.IsTerminal());
    home.MakeTerminal();
    EXPECT_TRUE(home.IsTerminal());
    home.MakeNonTerminal();
    EXPECT_FALSE(home.IsTerminal());
}

}  // namespace
}  // namespace fsa_test
