#pragma once

namespace engine {
class World;
}

namespace game {

// Debug overlay section standing in for the mission pickers and screens: every placed mission
// with its hardness and reward and a button that starts it, and the running one's status line,
// time left and a button that fails it.
void DrawMissions(engine::World& world);

}  // namespace game
