#pragma once

#include <filesystem>

namespace engine {
class World;
}

namespace game {

// A developer scene: a row of people in different looks and poses (aiming, walking, running,
// punching, hands up, dead, lying, reloading), somebody climbing into a police car whose door
// follows the animation, and the car bodies with doors open and a battered one, under a camera.
// Looks come from the appearances file below contentDir.
void BuildVisualsShowcase(engine::World& world, const std::filesystem::path& contentDir);

}  // namespace game
