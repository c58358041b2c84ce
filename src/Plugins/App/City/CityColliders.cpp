#include "Plugins/App/City/CityColliders.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Plugins/App/Shared/GameLayers.h"

#include <string>

namespace game {
namespace {

constexpr float kGroundThickness = 1.0f;
constexpr float kEdgeWallHeight = 6.0f;
constexpr float kEdgeWallThickness = 1.0f;

void AddBox(engine::World& world, engine::Transform& parent, std::string name, GameLayer layer,
            const glm::vec3& center, const glm::vec3& size) {
    engine::GameObject& object = world.CreateGameObject(std::move(name), &parent);
    object.SetLayer(LayerIndex(layer));
    object.GetTransform().SetPosition(center);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
}

}  // namespace

engine::GameObject& BuildCityColliders(engine::World& world, const CityModel& city) {
    engine::GameObject& root = world.CreateGameObject("City Colliders");
    engine::Transform& parent = root.GetTransform();

    const CityRect& bounds = city.Bounds;
    const glm::vec3 middle = bounds.Center();
    AddBox(world, parent, "Ground", GameLayer::Ground, middle + glm::vec3(0, -kGroundThickness * 0.5f, 0),
           {bounds.Width(), kGroundThickness, bounds.Depth()});

    int index = 0;
    for (const CityBuilding& building : city.Buildings) {
        const CityRect& f = building.Footprint;
        AddBox(world, parent, "Building " + std::to_string(index++), GameLayer::Building,
               f.Center() + glm::vec3(0, building.Height * 0.5f, 0), {f.Width(), building.Height, f.Depth()});
    }

    // Keeps cars and flung bodies inside the generated blocks.
    const float wallY = kEdgeWallHeight * 0.5f;
    const float halfT = kEdgeWallThickness * 0.5f;
    AddBox(world, parent, "Edge West", GameLayer::Building, {bounds.MinX - halfT, wallY, middle.z},
           {kEdgeWallThickness, kEdgeWallHeight, bounds.Depth()});
    AddBox(world, parent, "Edge East", GameLayer::Building, {bounds.MaxX + halfT, wallY, middle.z},
           {kEdgeWallThickness, kEdgeWallHeight, bounds.Depth()});
    AddBox(world, parent, "Edge South", GameLayer::Building, {middle.x, wallY, bounds.MinZ - halfT},
           {bounds.Width(), kEdgeWallHeight, kEdgeWallThickness});
    AddBox(world, parent, "Edge North", GameLayer::Building, {middle.x, wallY, bounds.MaxZ + halfT},
           {bounds.Width(), kEdgeWallHeight, kEdgeWallThickness});
    return root;
}

}  // namespace game
