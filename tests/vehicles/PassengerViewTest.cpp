/*
 * Checks the diagram that a person's passenger state machine gives to the debug overlay, and the
 * triggers the overlay can fire at it. Describe fills the diagram, which the helpers turn into one
 * string or into the name of the current state. FireTrigger then walks the machine through both
 * ways out of a seat, the normal exit and the jump.
 */
#include "SeatFixture.h"

#include "Plugins/App/Vehicles/PassengerStateVisualizer.h"

#include <string>

namespace vehicles_test {
namespace {

using View = game::PassengerStateVisualizer;

// One line per state: marks, name, then its transitions.
std::string Render(const game::FsaDiagram& diagram) {
    // '*' marks the current state and '>' the initial one.
    std::string text = diagram.Machine;
    for (const auto& state : diagram.States) {
        text += " | " + std::string(state.IsCurrent ? "*" : "") + (state.IsInitial ? ">" : "") + state.Name;
        for (const auto& t : state.Transitions) text += " " + t.Trigger + "->" + t.Target;
    }
    return text;
}

std::string Current(const game::FsaDiagram& diagram) {
    for (const auto& state : diagram.States)
        if (state.IsCurrent) return state.Name;
    return "none";
}

// The debug overlay shows every person's passenger state machine and plays its moves: only the
// ways out of the current state are taken.
TEST_F(SeatTest, ThePassengerStateMachineShowsInTheOverlayAndTakesItsMovesFromThere) {
    engine::GameObject& person = SpawnLeft();
    View& view =
        *person.GetTransform().Find(game::CarUserKit::kDetectorName)->GetGameObject().GetComponent<View>();
    game::FsaDiagram diagram;
    ASSERT_TRUE(view.Describe(diagram));
    EXPECT_EQ(Render(diagram),
              "Person passenger | *>Outside Enter nearest car->Entering | Entering Finish entering->Inside"
              " | Inside Exit->Exiting Jump out->Outside | Exiting Finish exiting->Outside");

    // Each row starts from the state the row above ended in, so their order matters.
    struct Step {
        const char* trigger;
        bool taken;
        const char* after;
    };
    const Step steps[] = {
        {View::kFinishEntering, false, "Outside"},
        {View::kEnter, true, "Entering"},
        {View::kExit, false, "Entering"},
        {View::kFinishEntering, true, "Inside"},
        {View::kExit, true, "Exiting"},
        {View::kFinishExiting, true, "Outside"},
        {View::kEnter, true, "Entering"},
        {View::kFinishEntering, true, "Inside"},
        {View::kJumpOut, true, "Outside"},
        {"Fly", false, "Outside"},
    };
    // A refused trigger must leave the state alone: Exit during Entering returns false and the
    // state stays Entering. An unknown name such as "Fly" is refused in the same way.
    for (const Step& step : steps) {
        EXPECT_EQ(view.FireTrigger(step.trigger), step.taken) << step.trigger;
        Steps(1);
        ASSERT_TRUE(view.Describe(diagram));
        EXPECT_EQ(Current(diagram), step.after) << step.trigger;
    }
    EXPECT_FALSE(Seat(0).IsBusy());
}

}  // namespace
}  // namespace vehicles_test
