/*
 * Tests the component that describes a machine as a diagram and fires its triggers by name.
 * Describe fills a plain structure and returns whether there is something to draw; Render flattens
 * that structure into one line so that a whole diagram can be compared at once. The tests cover a
 * stopped and a running machine, the display switches, a missing machine, and firing by name.
 */
#include "EasyMachine.h"

#include "Plugins/FSA/EditorUtils/EasyFsaVisualizer.h"

#include <gtest/gtest.h>

#include <string>

namespace easy_test {
namespace {

// One line per state: marks, name, then its transitions.
std::string Render(const game::FsaDiagram& diagram) {
    std::string text = diagram.Machine + (diagram.IsRunning ? " running" : " stopped");
    for (const auto& state : diagram.States) {
        // The marks come in a fixed order, current, initial, terminal, so a state that is both
        // current and initial reads "*>Idle".
        text += " | " + std::string(state.IsCurrent ? "*" : "") + (state.IsInitial ? ">" : "") +
                (state.IsTerminal ? "!" : "") + state.Name;
        for (const auto& t : state.Transitions) text += " " + t.Trigger + "->" + t.Target;
    }
    return text;
}

struct VisualizerTest : ::testing::Test, EasyMachineFixture {
    game::EasyFsaVisualizer* visualizer = nullptr;

    void BuildWithVisualizer() {
        Build([this](engine::GameObject& brain) {
            visualizer = &brain.AddComponent<game::EasyFsaVisualizer>();
            visualizer->SetFsa(fsa);
        });
    }
};

TEST_F(VisualizerTest, FollowsTheMachineFromItsInitialStateToTheCurrentOne) {
    BuildWithVisualizer();
    game::FsaDiagram diagram;
    ASSERT_TRUE(visualizer->Describe(diagram));
    // Nothing has run yet, so no state is marked current; the states are listed from the initial
    // one along its transitions.
    EXPECT_EQ(Render(diagram), "Brain stopped | >Idle Noise->Alert | Alert Calm->Idle Shot->Dead | !Dead");

    Frame();
    fsa->Trigger(&noise);
    ASSERT_TRUE(visualizer->Describe(diagram));
    EXPECT_EQ(Render(diagram), "Brain running | >Idle Noise->Alert | *Alert Calm->Idle Shot->Dead | !Dead");
}

TEST_F(VisualizerTest, SwitchesChooseWhatTheDiagramShows) {
    BuildWithVisualizer();
    Frame();
    game::FsaDiagram diagram;

    visualizer->ShowsTransitions = false;
    visualizer->ShowsAllStates = false;
    ASSERT_TRUE(visualizer->Describe(diagram));
    // Alert and Dead disappear, as they are neither initial nor current.
    EXPECT_EQ(Render(diagram), "Brain running | *>Idle");

    // Idle is also the initial state, so it stays and loses only its star.
    visualizer->ShowsCurrentState = false;
    ASSERT_TRUE(visualizer->Describe(diagram));
    EXPECT_EQ(Render(diagram), "Brain running | >Idle");

    // Describe now returns false, so the diagram is not looked at again.
    visualizer->ShowsEnabled = false;
    EXPECT_FALSE(visualizer->Describe(diagram));
}

TEST_F(VisualizerTest, WithoutAMachineItDrawsNothing) {
    BuildWithVisualizer();
    visualizer->SetFsa(nullptr);
    game::FsaDiagram diagram;
    EXPECT_TRUE(visualizer->FsaIsNotAttached());
    EXPECT_FALSE(visualizer->Describe(diagram));
}

// Added next to a machine with nothing set, as the AI's automata get theirs, it shows that
// machine, and the overlay's buttons fire its triggers by name while it runs.
TEST_F(VisualizerTest, NextToAMachineItTakesItAndFiresItsTriggersByName) {
    // SetFsa is left out on purpose: the component must find the machine beside it.
    Build([this](engine::GameObject& brain) { visualizer = &brain.AddComponent<game::EasyFsaVisualizer>(); });
    EXPECT_EQ(visualizer->Fsa(), fsa);
    EXPECT_FALSE(visualizer->FireTrigger("Noise")) << "not running yet";

    Frame();
    EXPECT_TRUE(visualizer->FireTrigger("Noise"));
    EXPECT_EQ(fsa->CurrentState(), alert);
    // No trigger has this name, so the call returns false and the state stays Alert.
    EXPECT_FALSE(visualizer->FireTrigger("Whistle"));
    EXPECT_EQ(fsa->CurrentState(), alert);
    EXPECT_TRUE(visualizer->FireTrigger("Shot"));
    EXPECT_EQ(fsa->CurrentState(), dead);
}

}  // namespace
}  // namespace easy_test
