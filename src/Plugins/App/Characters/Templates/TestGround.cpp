#include "Plugins/App/Characters/Templates/TestGround.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/vec3.hpp>

#include <string>

namespace game {
namespace {

engine::GameObject& Box(engine::World& world, std::string name, glm::vec3 centre, glm::vec3 size) {
    engine::GameObject& box = world.CreateGameObject(std::move(name));
    box.GetTransform().SetPosition(centre);
    box.AddComponent<engine::BoxCollider>().SetSize(size);
    return box;
}

}  // namespace

void TestGround::Build(engine::World& world) {
    Box(world, "Ground", {0.0f, -0.5f, 0.0f}, {kSize, 1.0f, kSize});
    Box(world, "Wall", {0.0f, 1.0f, 12.0f}, {8.0f, 2.0f, 0.5f});
    Box(world, "Step", {-6.0f, 0.15f, 4.0f}, {2.0f, 0.3f, 2.0f});
    Box(world, "Pillar", {6.0f, 1.5f, 6.0f}, {1.0f, 3.0f, 1.0f});
    engine::GameObject& crate = Box(world, "Crate", {-12.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
    crate.AddComponent<engine::Rigidbody>().SetMass(20.0f);
}

}  // namespace game
