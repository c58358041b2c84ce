/*
 * Presents the passenger state machine as a diagram and lets its moves be fired by trigger name.
 * Describe builds one row per state from a fixed table of moves, while FireTrigger checks the
 * current state and calls the matching method itself. The table does not drive the machine, so a
 * change to the moves has to be made both there and in FireTrigger.
 */
#include "Plugins/App/Vehicles/PassengerStateVisualizer.h"

#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <array>

namespace game {

namespace {

// One arrow of the diagram; trigger is the same name that FireTrigger compares against.
struct Move {
    PassengerState from;
    const char* trigger;
    PassengerState to;
};

// As the passenger state machine takes them (a jump, or a walk from a moving car, ends outside at
// once; a refused move leaves the state as it was).
constexpr std::array<Move, 5> kMoves{{
    {PassengerState::Outside, PassengerStateVisualizer::kEnter, PassengerState::Entering},
    {PassengerState::Entering, PassengerStateVisualizer::kFinishEntering, PassengerState::Inside},
    {PassengerState::Inside, PassengerStateVisualizer::kExit, PassengerState::Exiting},
    {PassengerState::Inside, PassengerStateVisualizer::kJumpOut, PassengerState::Outside},
    {PassengerState::Exiting, PassengerStateVisualizer::kFinishExiting, PassengerState::Outside},
}};

// Sets the order of the rows. A state missing here would get no row, even while it is the current
// one.
constexpr std::array<PassengerState, 4> kStates{PassengerState::Outside, PassengerState::Entering,
                                                PassengerState::Inside, PassengerState::Exiting};

const char* StateName(PassengerState state) {
    switch (state) {
        case PassengerState::Outside:
            return "Outside";
        case PassengerState::Entering:
            return "Entering";
        case PassengerState::Inside:
            return "Inside";
        case PassengerState::Exiting:
            return "Exiting";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

}  // namespace

void PassengerStateVisualizer::Awake() {
    ValidationExtensions::Require(this, _passenger);
    // Getting in is offered only where the car detector is.
    _enter = GetGameObject().GetComponent<CarEnter>();
}

bool PassengerStateVisualizer::Describe(FsaDiagram& diagram) const {
    // On false the caller's diagram is left untouched.
    if (!Enabled()) return false;
    // Emptied first, since rows are appended below and a reused diagram would keep its old ones.
    diagram = {};
    const engine::Transform* character = GetTransform().Parent();
    diagram.Machine = (character != nullptr ? character->Name() + " " : std::string()) + "passenger";
    diagram.IsRunning = _passenger->IsActiveAndEnabled();
    for (const PassengerState state : kStates) {
        FsaDiagram::StateRow row;
        row.Name = StateName(state);
        row.IsInitial = state == PassengerState::Outside;
        row.IsCurrent = state == _passenger->State();
        for (const Move& move : kMoves) {
            // The row for Inside gets two arrows, kExit and kJumpOut. The arrow into Entering is
            // left out when there is no CarEnter, in step with FireTrigger, which refuses kEnter
            // in that case.
            if (move.from != state || (move.to == PassengerState::Entering && _enter == nullptr)) continue;
            row.Transitions.push_back({move.trigger, StateName(move.to)});
        }
        diagram.States.push_back(std::move(row));
    }
    return true;
}

// True means that the trigger fits the current state and the call was made, not that the state
// changed: the outcome of TryEnterNearest is not looked at, and an exit refused by a block still
// gives true.
bool PassengerStateVisualizer::FireTrigger(std::string_view trigger) {
    if (!_passenger->IsActiveAndEnabled()) return false;
    const PassengerState state = _passenger->State();
    if (state == PassengerState::Outside && trigger == kEnter && _enter != nullptr) {
        _enter->TryEnterNearest();
    } else if (state == PassengerState::Entering && trigger == kFinishEntering) {
        _passenger->OnFinishedEntering();
    } else if (state == PassengerState::Inside && (trigger == kExit || trigger == kJumpOut)) {
        // The two triggers differ only in the immediate flag, which is set for kJumpOut; neither
        // overrides a block.
        _passenger->Exit(trigger == kJumpOut, false);
    } else if (state == PassengerState::Exiting && trigger == kFinishExiting) {
        _passenger->OnFinishedExiting();
    } else {
        return false;
    }
    return true;
}

}  // namespace game
