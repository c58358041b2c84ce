#pragma once

namespace engine {
class World;
}

namespace game {

struct GameModes;

// The start-up scene: loads the scene of the given index in the background.
void BuildStartUpScene(engine::World& world, int sceneIndex);

// The menu until its screens exist: a line of text names the keys, 1 plays free and 2 against
// the clock, loading the game in the background. The modes must outlive the scene.
void BuildMenuScene(engine::World& world, const GameModes& modes);

}  // namespace game
