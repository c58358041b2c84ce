#pragma once

namespace engine {
class World;
}

namespace game {

struct GameModes;

// The start-up scene: loads the scene of the given index in the background.
void BuildStartUpScene(engine::World& world, int sceneIndex);

// The menu: its screens choose a mode and load the game in the background behind the loading
// overlay; the keys 1 (free play) and 2 (against the clock) do the same. The modes must outlive
// the scene.
void BuildMenuScene(engine::World& world, const GameModes& modes);

}  // namespace game
