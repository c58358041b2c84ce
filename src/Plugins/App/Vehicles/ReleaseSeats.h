#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace game {

// Everyone in or at a car seat gives it up and stays blocked, so that switching them off finds
// no seat left over: a teardown in order, leaving the leftover-seat warning to real faults.
// With a scene, only the people in it.
void ReleaseSeats(engine::World& world, const engine::Scene* scene = nullptr);

}  // namespace game
