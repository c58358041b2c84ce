#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Debug overlay section: every visualised automaton on the selected object and its children, with
// states, the current one marked, and transitions; those out of the current state can be fired.
void DrawStateMachines(engine::GameObject* selected);

}  // namespace game
