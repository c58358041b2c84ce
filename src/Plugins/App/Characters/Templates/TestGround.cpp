/*
 * Fills a world with coloured boxes for trying out movement. Box gives each one a collider and a
 * mesh of the same size, and Build places them by their centres, so whatever stands on the ground
 * has a centre height of half its own height. Only the crate gets a Rigidbody.
 */
#include "Plugins/App/Characters/Templates/TestGround.h"

#include "Plugins/App/Shared/GameLayers.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace game {
namespace {

// The size goes to the collider and the mesh separately and the transform's scale is left alone,
// so both must change together to keep what is seen equal to what is hit.
engine::GameObject& Box(engine::World& world, std::string name, GameLayer layer, glm::vec3 centre,
                        glm::vec3 size, engine::Color color,
                        engine::Material material = engine::Material::Matte) {
    engine::GameObject& box = world.CreateGameObject(std::move(name));
    box.SetLayer(LayerIndex(layer));
    box.GetTransform().SetPosition(centre);
    box.AddComponent<engine::BoxCollider>().SetSize(size);
    box.AddComponent<engine::MeshRenderer>(engine::MeshKind::Box, color, material)
        .SetOffset(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), size);
    return box;
}

}  // namespace

void TestGround::Build(engine::World& world) {
    const engine::Color stone{0.6f, 0.6f, 0.62f};
    // One unit thick and centred at -0.5, so the top lies at -0.5 + 0.5 = 0.
    Box(world, "Ground", GameLayer::Ground, {0.0f, -0.5f, 0.0f}, {kSize, 1.0f, kSize}, {0.35f, 0.45f, 0.3f},
        engine::Material::Ground);
    Box(world, "Wall", GameLayer::Building, {0.0f, 1.0f, 12.0f}, {8.0f, 2.0f, 0.5f}, stone);
    Box(world, "Step", GameLayer::Building, {-6.0f, 0.15f, 4.0f}, {2.0f, 0.3f, 2.0f}, stone);
    Box(world, "Pillar", GameLayer::Building, {6.0f, 1.5f, 6.0f}, {1.0f, 3.0f, 1.0f}, stone);
    // The Default layer is in the jump's ground mask of PersonTemplate, as are Ground and
    // Building, so a person can jump off any of these boxes.
    engine::GameObject& crate = Box(world, "Crate", GameLayer::Default, {-12.0f, 0.5f, 0.0f},
                                    {1.0f, 1.0f, 1.0f}, {0.6f, 0.45f, 0.25f});
    crate.AddComponent<engine::Rigidbody>().SetMass(20.0f);
}

}  // namespace game
