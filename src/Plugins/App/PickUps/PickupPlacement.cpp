/*
 * Builds the pickups of the city at its pickup points. AtPickupPoints walks the points and makes
 * each one either a spot, which holds a set of hidden pickups, or a standalone pickup with a
 * cooldown keeper. Both are assembled from the same helpers: a trigger volume, a look made of
 * simple meshes, the component that says what is inside, and the trigger. The pickups are children
 * of the spot or keeper, so they take their place from it.
 */
#include "Plugins/App/PickUps/PickupPlacement.h"

#include "Plugins/App/City/CityPoints.h"
#include "Plugins/App/PickUps/PickupCooldown.h"
#include "Plugins/App/PickUps/PickupSpawnPoint.h"
#include "Plugins/App/PickUps/PickupTrigger.h"
#include "Plugins/App/PickUps/PickupableMedKit.h"
#include "Plugins/App/PickUps/PickupableWeapon.h"
#include "Plugins/App/Shared/GameLayers.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <string>

namespace game {

namespace {

// Smaller than the spot's radius below, so a player reaches the spot's volume before that of a
// pickup at its centre.
constexpr float kPickupRadius = 0.6f;
// Wide enough that a player walking past on the pavement is noticed.
constexpr float kSpotRadius = 1.6f;

// The pavement is drawn a few centimetres above the ground it stands for: shapes stand on it.
constexpr float kPickupFloor = 0.04f;

void AddPickupShape(engine::GameObject& object, engine::MeshKind mesh, engine::Color color,
                    engine::Material material, glm::vec3 at, glm::vec3 size) {
    // Callers give heights above the pavement; the lift is added here, so they must not add it
    // themselves.
    at.y += kPickupFloor;
    object.AddComponent<engine::MeshRenderer>(mesh, color, material)
        .SetOffset(at, glm::quat(1, 0, 0, 0), size);
}

// A flat disc on the pavement, its top at height; the cylinder mesh is 2 m tall and 1 m across.
void AddPickupPad(engine::GameObject& object, engine::Color color, float radius, float height) {
    // The mesh is 2 m tall, so scaling by half the height gives the full height, and centring it
    // at half puts its base at 0. For a height of 0.02 the disc spans 0 to 0.02 before the floor
    // lift. The mesh is 1 m across, hence the doubled radius.
    AddPickupShape(object, engine::MeshKind::Cylinder, color, engine::Material::Emissive,
                   {0.0f, height * 0.5f, 0.0f}, {radius * 2.0f, height * 0.5f, radius * 2.0f});
}

// A pickup's pad lies on its spot's ring, not in it.
constexpr float kRingHeight = 0.01f;
// Its top is 1 cm above the ring's, which keeps the two surfaces from coinciding where they
// overlap.
constexpr float kPadHeight = 0.02f;

void AddMedkitLook(engine::GameObject& object) {
    const engine::Color white = engine::Color::FromBytes(240, 240, 236);
    const engine::Color red = engine::Color::FromBytes(220, 30, 36);
    AddPickupPad(object, engine::Color::FromBytes(60, 200, 90), 0.45f, kPadHeight);
    // The box spans heights 0.04 to 0.36 and reaches 0.18 to the front and back; the crosses below
    // are placed against these faces.
    AddPickupShape(object, engine::MeshKind::Box, white, engine::Material::Glossy, {0.0f, 0.2f, 0.0f},
                   {0.5f, 0.32f, 0.36f});
    // Two bars at right angles make the cross on the lid. Centred at 0.365 and 0.02 thick, they
    // start 5 mm inside the box and stand 15 mm out of it, so no face lies flush with the lid.
    for (const glm::vec3 bar : {glm::vec3(0.3f, 0.02f, 0.09f), glm::vec3(0.09f, 0.02f, 0.3f)})
        AddPickupShape(object, engine::MeshKind::Box, red, engine::Material::Emissive, {0.0f, 0.365f, 0.0f},
                       bar);
    // The same cross upright, on the front and the back: 0.185 is the half depth of 0.18 plus 5
    // mm, so it also stands 15 mm out.
    for (const glm::vec3 bar : {glm::vec3(0.3f, 0.09f, 0.02f), glm::vec3(0.09f, 0.24f, 0.02f)}) {
        AddPickupShape(object, engine::MeshKind::Box, red, engine::Material::Emissive, {0.0f, 0.2f, 0.185f},
                       bar);
        AddPickupShape(object, engine::MeshKind::Box, red, engine::Material::Emissive, {0.0f, 0.2f, -0.185f},
                       bar);
    }
}

void AddGunLook(engine::GameObject& object) {
    AddPickupPad(object, engine::Color::FromBytes(240, 170, 40), 0.5f, kPadHeight);
    // A crate whose top is at 0.16 + 0.14 = 0.30.
    AddPickupShape(object, engine::MeshKind::Box, engine::Color::FromBytes(86, 98, 52),
                   engine::Material::Glossy, {0.0f, 0.16f, 0.0f}, {0.72f, 0.28f, 0.4f});
    // The band is 2 cm larger than the crate in width and depth, so it shows 1 cm proud on all
    // four sides.
    AddPickupShape(object, engine::MeshKind::Box, engine::Color::FromBytes(250, 205, 40),
                   engine::Material::Emissive, {0.0f, 0.2f, 0.0f}, {0.74f, 0.06f, 0.42f});
    // Lies on the lid: its underside is at 0.34 - 0.04 = 0.30, the top of the crate. Raising or
    // resizing the crate means moving this too.
    AddPickupShape(object, engine::MeshKind::Box, engine::Color::FromBytes(32, 32, 36),
                   engine::Material::Glossy, {0.05f, 0.34f, 0.0f}, {0.5f, 0.08f, 0.1f});
}

// Used for spots and for the pickups themselves, so both are on the Pickup layer and detect
// overlap without blocking movement.
void AddTriggerVolume(engine::GameObject& object, float radius) {
    object.SetLayer(LayerIndex(GameLayer::Pickup));
    auto& volume = object.AddComponent<engine::SphereCollider>();
    volume.SetRadius(radius);
    volume.SetIsTrigger(true);
}

PickupTrigger& MedkitPickup(engine::World& world, const MedkitConfig& medkit, engine::Transform* parent) {
    engine::GameObject& object = world.CreateGameObject("Medkit", parent);
    AddTriggerVolume(object, kPickupRadius);
    AddMedkitLook(object);
    object.AddComponent<PickupableMedKit>(&medkit);
    return object.AddComponent<PickupTrigger>();
}

PickupTrigger& GunPickup(engine::World& world, const GunConfig& gun, engine::Transform* parent) {
    engine::GameObject& object = world.CreateGameObject(gun.Id() + " Pickup", parent);
    AddTriggerVolume(object, kPickupRadius);
    AddGunLook(object);
    object.AddComponent<PickupableWeapon>(&gun);
    return object.AddComponent<PickupTrigger>();
}

}  // namespace

// Creates one hidden child for each weapon entry and each listed medkit, then adds the spawn point
// last, when the children it can show already exist. It is handed a pointer to the settings' drop
// table rather than a copy.
PickupSpawnPoint& PickupPlacement::BuildSpot(engine::World& world, const PickupsSettings& settings,
                                             glm::vec3 position) {
    engine::GameObject& spot = world.CreateGameObject("Pickup Spot");
    spot.GetTransform().SetPosition(position);
    AddTriggerVolume(spot, kSpotRadius);
    AddPickupPad(spot, engine::Color::FromBytes(70, 190, 230), kSpotRadius * 0.5f, kRingHeight);
    // Hidden until the spot shows one of them.
    for (const DropSpawnConfig::WeaponDropChances& weight : settings.drop.WeaponDrop) {
        // The cast is unchecked: each entry in the drop table must point to a weapon config, and
        // that config must be a GunConfig.
        const auto& gun = static_cast<const GunConfig&>(*weight.WeaponConfig);
        GunPickup(world, gun, &spot.GetTransform()).GetGameObject().SetActive(false);
    }
    // These are indices into settings.medkits, used without a range check. A repeated index builds
    // another medkit.
    for (const std::size_t medkit : settings.spotMedkits)
        MedkitPickup(world, settings.medkits[medkit], &spot.GetTransform()).GetGameObject().SetActive(false);
    return spot.AddComponent<PickupSpawnPoint>(&settings.drop, true, settings.spotCooldown);
}

PickupTrigger& PickupPlacement::BuildStandalone(engine::World& world, const PickupsSettings& settings,
                                                const PickupsSettings::StandalonePickup& pickup,
                                                glm::vec3 position) {
    // The keeper stays active while the pickup itself is gone.
    engine::GameObject& keeper = world.CreateGameObject("Standalone Pickup");
    keeper.GetTransform().SetPosition(position);
    // A medkit takes precedence when both are set; without one, the gun must not be null.
    PickupTrigger& trigger = pickup.medkit != nullptr
                                 ? MedkitPickup(world, *pickup.medkit, &keeper.GetTransform())
                                 : GunPickup(world, *pickup.gun, &keeper.GetTransform());
    // The cooldown keeps this pointer and uses it to bring the pickup back, so the trigger has to
    // live as long as the keeper does.
    keeper.AddComponent<PickupCooldown>(&trigger, settings.standaloneCooldown);
    return trigger;
}

PickupPlacement::Placed PickupPlacement::AtPickupPoints(engine::World& world,
                                                        const PickupsSettings& settings) {
    std::vector<PickupPoint*> points;
    world.FindObjectsOfType(points);
    Placed placed;
    std::size_t nextStandalone = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 at = points[i]->GetTransform().Position();
        // Counts points from 1: with standaloneEvery at 3 and seven points, the third and sixth
        // are standalone and the other five are spots. A value of 0 or less, or an empty list,
        // makes every point a spot; testing this first also keeps both remainders from dividing by
        // zero.
        const bool standalone = settings.standaloneEvery > 0 && !settings.standalone.empty() &&
                                (i + 1) % static_cast<std::size_t>(settings.standaloneEvery) == 0;
        if (standalone) {
            // Takes the standalone kinds in turn and starts over at the end: two kinds over three
            // such points give the first, the second and the first again. The counter moves only
            // here, so spots in between do not skip a kind.
            const auto& pickup = settings.standalone[nextStandalone++ % settings.standalone.size()];
            placed.standalone.push_back(&BuildStandalone(world, settings, pickup, at));
        } else {
            placed.spots.push_back(&BuildSpot(world, settings, at));
        }
    }
    return placed;
}

}  // namespace game
