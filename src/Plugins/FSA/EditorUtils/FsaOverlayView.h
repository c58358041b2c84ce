#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Debug overlay section: every visualised machine on the selected object and
// its children, with states, the current one marked, and transitions.
void DrawStateMachines(engine::GameObject* selected);

}  // namespace game
