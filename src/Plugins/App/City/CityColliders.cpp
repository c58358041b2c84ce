/*
 * Creates the city's static colliders from its model, all as children of one root that is returned
 * to the caller. Two helpers do the work: one places boxes by their centre, the other stands
 * capsules on a foot point. Ground, buildings, props and edge walls follow in turn, and every one
 * of them is derived from the model's bounds, footprints and positions.
 */
#include "Plugins/App/City/CityColliders.h"

#include "Plugins/App/City/Generation/CityEdge.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Plugins/App/Shared/GameLayers.h"

#include <string>

namespace game {
namespace {

constexpr float kGroundThickness = 1.0f;
// Higher than the drawn barrier and its railing, so what flies at it stays in the city.
constexpr float kEdgeWallHeight = 6.0f;
constexpr float kLampPostRadius = 0.1f;
constexpr float kLampPostHeight = 5.2f;

// Takes the centre and the full size, not half extents, so callers raise the centre by half the
// height to rest a box on the ground.
void AddBox(engine::World& world, engine::Transform& parent, std::string name, GameLayer layer,
            const glm::vec3& center, const glm::vec3& size) {
    engine::GameObject& object = world.CreateGameObject(std::move(name), &parent);
    object.SetLayer(LayerIndex(layer));
    object.GetTransform().SetPosition(center);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
}

// A post or trunk: a capsule standing on the ground.
void AddPole(engine::World& world, engine::Transform& parent, std::string name, const glm::vec3& foot,
             float radius, float height) {
    engine::GameObject& object = world.CreateGameObject(std::move(name), &parent);
    object.SetLayer(LayerIndex(GameLayer::Building));
    // The object sits at the capsule's middle: a 5.2 m lamp post is centred 2.6 m above its foot.
    object.GetTransform().SetPosition(foot + glm::vec3(0, height * 0.5f, 0));
    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
}

}  // namespace

engine::GameObject& BuildCityColliders(engine::World& world, const CityModel& city) {
    engine::GameObject& root = world.CreateGameObject("City Colliders");
    engine::Transform& parent = root.GetTransform();

    const CityRect& bounds = city.Bounds;
    const glm::vec3 middle = bounds.Center();
    // Lowering the centre by half the thickness puts the slab between y = -1 and y = 0, with its
    // top at ground level.
    AddBox(world, parent, "Ground", GameLayer::Ground, middle + glm::vec3(0, -kGroundThickness * 0.5f, 0),
           {bounds.Width(), kGroundThickness, bounds.Depth()});

    int index = 0;
    for (const CityBuilding& building : city.Buildings) {
        const CityRect& f = building.Footprint;
        AddBox(world, parent, "Building " + std::to_string(index++), GameLayer::Building,
               f.Center() + glm::vec3(0, building.Height * 0.5f, 0), {f.Width(), building.Height, f.Depth()});
    }

    // Lamp posts and trees share one count, so the number in a name is the prop's place in
    // city.Props.
    index = 0;
    for (const CityProp& prop : city.Props) {
        // A tree's trunk is as thick as it is drawn; its crown is out of reach.
        const bool lamp = prop.Kind == CityPropKind::LampPost;
        // Whatever is not a lamp post is treated as a tree. A tree of size 2 gets a radius of 0.35
        // and a height of 4.8.
        AddPole(world, parent, (lamp ? "Lamp post " : "Tree ") + std::to_string(index++), prop.Position,
                lamp ? kLampPostRadius : 0.175f * prop.Size, lamp ? kLampPostHeight : 2.4f * prop.Size);
    }

    // The quay's barrier, where it is drawn; it keeps cars and flung bodies in the city.
    const float wallY = kEdgeWallHeight * 0.5f;
    // Each wall is shifted outward by half its thickness, so its inner face lies exactly on the
    // bounds.
    const float t = kEdgeBarrierThickness;
    const float halfT = t * 0.5f;
    // The west and east walls run one thickness past each end, which closes the corners; south and
    // north can then keep the plain width.
    AddBox(world, parent, "Edge West", GameLayer::Building, {bounds.MinX - halfT, wallY, middle.z},
           {t, kEdgeWallHeight, bounds.Depth() + 2.0f * t});
    AddBox(world, parent, "Edge East", GameLayer::Building, {bounds.MaxX + halfT, wallY, middle.z},
           {t, kEdgeWallHeight, bounds.Depth() + 2.0f * t});
    AddBox(world, parent, "Edge South", GameLayer::Building, {middle.x, wallY, bounds.MinZ - halfT},
           {bounds.Width(), kEdgeWallHeight, t});
    AddBox(world, parent, "Edge North", GameLayer::Building, {middle.x, wallY, bounds.MaxZ + halfT},
           {bounds.Width(), kEdgeWallHeight, t});
    return root;
}

}  // namespace game
