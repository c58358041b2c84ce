/*
 * Builds what missions need in a scene and then the missions themselves. PlaceMissions creates a
 * root with the shared activator, display manager and scene links, registers person templates with
 * their pools, and sorts the city's mission points by distance from the start. Each mission
 * definition then becomes an object with a disc, a KillingBase, its extensions and a runner that
 * owns the last two. The helpers before it supply the parts, from a single person to the spawn
 * spots.
 */
#include "Scripts/Missions/SceneMissions.h"

#include "Plugins/App/AI/BehaviourDistribution.h"
#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/AI/Templates/BehaviourKit.h"
#include "Plugins/App/Animations/Templates/AnimatedPerson.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/City/CityDistricts.h"
#include "Plugins/App/City/CityPoints.h"
#include "Plugins/App/City/District.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/ScenePeople.h"
#include "Plugins/App/MoneyAndScores/SessionMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/Spawning/Pools/CarPool.h"
#include "Plugins/App/Spawning/Pools/CharacterPool.h"
#include "Plugins/App/Spawning/Pools/PoolTags.h"
#include "Plugins/App/Spawning/Spawnables/SpawnableCar.h"
#include "Plugins/App/Spawning/Spawnables/SpawnableCharacter.h"
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_OnMiss_BroadcastDanger.h"
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_WhenHoldingGun_BroadcastDanger.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Scripts/Missions/Content/MissionContent.h"
#include "Scripts/Missions/Debug/DebugMissionStarter.h"
#include "Scripts/Missions/Extensions/MissionExtensions.h"
#include "Scripts/Missions/IMissionExtension.h"
#include "Scripts/Missions/IPoliceWatch.h"
#include "Scripts/Missions/Kinds/KillingBase.h"
#include "Scripts/Missions/Kinds/MissionPeople.h"
#include "Scripts/Missions/Kinds/MissionTargetMarker.h"
#include "Scripts/Missions/Kinds/ShootingToggle.h"
#include "Scripts/Missions/MissionActivator.h"
#include "Scripts/Missions/MissionDisplayManager.h"
#include "Scripts/Missions/MissionPickerCylinder.h"
#include "Scripts/Missions/MissionRunner.h"
#include "Scripts/Missions/MissionTags.h"
#include "Scripts/Missions/SessionMissionScene.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <string>

namespace game {
namespace {

// Height of the marker over a standing person's feet.
constexpr float kMarkerHeight = 2.3f;

// Template that MissionCarPool looks up for cars of its own; it must be registered by the time
// such a car is built.
constexpr const char* kMissionCarKind = "Sedan";

// The disc marking a mission point: wide enough to spot, flat enough to walk and drive over.
constexpr float kDiscWidth = 1.6f;
constexpr float kDiscHeight = 0.04f;

// A person for a mission: a walker of the behaviour content with a pistol, the marker over his
// head, the toggle that can take his guns away, and what a pool needs to hand him out.
engine::TemplateBuilder MissionPersonTemplate(GameContent& content, std::string name, HumanoidRole role,
                                              std::shared_ptr<const BehaviourDistribution> distribution,
                                              std::vector<const AppearanceConfig*> looks, bool drives) {
    // The lambda may run long after this call has returned, whenever a person is built. It
    // therefore copies its arguments, all but content, which it holds by reference and which must
    // outlive the template.
    return [&content, name, role, distribution, looks, drives](engine::World& world) -> engine::GameObject& {
        const WeaponConfig& fists = WeaponContent::Get(content.registry, "fists");
        // The cast is unchecked: the weapon content must define "pistol" as a GunConfig.
        const auto& pistol = static_cast<const GunConfig&>(WeaponContent::Get(content.registry, "pistol"));
        const WeaponLoadoutSettings loadout{.kinds = {.fists = &fists, .pistol = &pistol},
                                            .defaultProjectiles = {{&fists, 0}, {&pistol, 48}}};
        // The kit gets a bare pointer to the distribution; the shared_ptr copied into the lambda
        // keeps the object behind it alive.
        const BehaviourKit::Settings kit{.content = content.behaviours.get(),
                                         .distribution = distribution.get(),
                                         .bus = &content.bus,
                                         .agentTypeId = WalkerAgentTypeId(),
                                         .agent = {},
                                         .driver = drives ? &content.behaviours->Traffic().driver : nullptr};
        engine::GameObject& person = BuildAnimatedPerson(world, role, looks, loadout, content.bus,
                                                         content.destroyedBus, PersonTemplate::kWalkerName);
        person.SetName(name);
        BehaviourKit::Add(person, kit);
        person.AddComponent<CharacterArsenal_OnMiss_BroadcastDanger>(&content.bus);
        person.AddComponent<CharacterArsenal_WhenHoldingGun_BroadcastDanger>(&content.bus);
        person.AddComponent<spawning::SpawnableCharacter>();
        // Marker and toggle hang under the person because both look upward, the marker for a
        // hittable and the toggle for the Character. The renderer goes on before
        // MissionTargetMarker, which needs one on its object.
        engine::GameObject& marker = world.CreateGameObject("Mission Marker", &person.GetTransform());
        marker.GetTransform().SetLocalPosition({0.0f, kMarkerHeight, 0.0f});
        marker.AddComponent<engine::MeshRenderer>(engine::MeshKind::Box, engine::Color{},
                                                  engine::Material::Emissive);
        marker.AddComponent<MissionTargetMarker>();
        world.CreateGameObject("Shooting Toggle", &person.GetTransform()).AddComponent<ShootingToggle>();
        return person;
    };
}

std::vector<const AppearanceConfig*> CollectionLooks(const GameContent& content, const char* collection) {
    const AppearanceCollection* found = content.appearances.FindCollection(collection);
    if (found == nullptr) return {};
    // Only pointers are copied, so the appearances must outlive the template that keeps this list.
    return {found->Appearances().begin(), found->Appearances().end()};
}

// Everyone of a mission pool has this one behaviour.
std::shared_ptr<const BehaviourDistribution> OneBehaviour(const GameContent& content,
                                                          const char* behaviourName, const char* looks) {
    const BehaviourDefinition* behaviour = content.behaviours->FindBehaviour(behaviourName);
    // A missing behaviour stops the scene while it is being built, with the behaviours folder in
    // the error, not later when a mission asks for a person.
    if (behaviour == nullptr)
        throw engine::ContentError((content.contentDir / BehaviourContent::kBehavioursFolder).string(), "",
                                   std::string("missions need the behaviour '") + behaviourName + "'");
    return std::make_shared<const BehaviourDistribution>(std::vector<BehaviourDistribution::Entry>{
        {behaviour->type, 1.0f, content.appearances.FindCollection(looks)}});
}

// Who a mission pool hands out.
struct MissionPoolPeople {
    std::shared_ptr<const BehaviourDistribution> distribution;
    const char* looks;
    HumanoidRole role;
    bool drives;
};

// A few made up front; the pool adds more a frame at a time when a mission takes most of them.
template <class Tag>
spawning::CharacterPool& AddMissionPool(engine::World& world, GameContent& content, const char* name,
                                        const MissionPoolPeople& people, int initialCapacity) {
    // The same name registers the template and tells the pool which one to build, so it must
    // differ between pools. Registering comes first, so the name is known once the pool starts
    // building.
    world.Templates().Register(name,
                               MissionPersonTemplate(content, name, people.role, people.distribution,
                                                     CollectionLooks(content, people.looks), people.drives));
    engine::GameObject& object = world.CreateGameObject(std::string(name) + " Pool");
    // The mission pools are all of one component type; the tag on the same object is what tells
    // them apart in a search.
    object.AddComponent<Tag>();
    return object.AddComponent<spawning::CharacterPool>(
        spawning::CharacterPool::Settings{.templates = {name}, .initialCapacity = initialCapacity});
}

// The city's car pool when the scene has one; else a few sedans of the missions' own.
spawning::CarPool& MissionCarPool(engine::World& world) {
    // The city's pool is taken only when it sits on the tag's own object; otherwise the code goes
    // on to make a pool.
    if (auto* tag = world.FindObjectOfType<spawning::CarPoolTag>(true))
        if (auto* pool = tag->GetGameObject().GetComponent<spawning::CarPool>()) return *pool;
    constexpr const char* name = "Mission Car";
    world.Templates().Register(name, [](engine::World& w) -> engine::GameObject& {
        // The sedan template is fetched when a car is built, not when this one is registered, and
        // the wrapper adds the SpawnableCar to it.
        engine::GameObject& car = w.Templates().Get(kMissionCarKind)(w);
        car.AddComponent<spawning::SpawnableCar>();
        return car;
    });
    return world.CreateGameObject("Mission Car Pool")
        .AddComponent<spawning::CarPool>(
            spawning::CarPool::Settings{.templates = {name}, .initialCapacity = 2});
}

District* DistrictOf(const CityDistricts& districts, const CityModel& city, const MissionPoint& point) {
    // The point stores an index into the city's district list, and the name found there selects
    // the scene's District. An index outside the list makes at() throw.
    return districts.Named(city.Districts.at(static_cast<std::size_t>(point.District())).Name);
}

std::vector<KillingBase::Spot> ActiveSpots(const MissionDefinition& mission, const std::string& set,
                                           glm::vec3 origin) {
    std::vector<KillingBase::Spot> spots;
    // A set name that the mission does not define makes at() throw.
    for (const MissionSpot& spot : mission.spotSets.at(set)) {
        if (!spot.active) continue;
        // Offsets are flat: their y becomes world z, and the height stays that of the mission
        // point. From an origin of (10, 0, 20), an offset of (3, -4) gives (13, 0, 16), facing
        // along (-3, 0, 4).
        const glm::vec3 at = origin + glm::vec3(spot.offset.x, 0.0f, spot.offset.y);
        // Facing the mission point, where the player comes from.
        const glm::vec3 towardPoint{origin.x - at.x, 0.0f, origin.z - at.z};
        spots.push_back({at, engine::LookRotation(towardPoint), spot.leader});
    }
    return spots;
}

}  // namespace

// Call this once the player, the session counters, the mission points and the districts are in the
// world, since it searches for them. Pools are made before missions because each KillingBase and
// its extensions are given pointers to them.
DebugMissionStarter& PlaceMissions(engine::World& world, GameContent& content, const CityModel& city,
                                   glm::vec3 start) {
    const MissionContent& missions = *content.missions;
    engine::GameObject& root = world.CreateGameObject("Missions");
    root.AddComponent<MissionActivator>(missions.Cooldown());
    // Must exist before any runner wakes, because MissionRunner requires a display manager in its
    // Awake.
    root.AddComponent<MissionDisplayManager>();

    Player* player = world.FindObjectOfType<Player>();
    auto* score = world.FindObjectOfType<SessionScoreCounter>();
    auto* money = world.FindObjectOfType<SessionMoneyCounter>();
    if (player == nullptr || score == nullptr || money == nullptr)
        throw engine::InvalidOperationException("Missions need the player and the session counters.");
    Character& playerCharacter = player->GetCharacter();
    // Each mission keeps this as a reference to its scene, so it must outlive them all; it sits on
    // the root, and the mission objects are children of that root.
    auto& sceneLinks = root.AddComponent<SessionMissionScene>(playerCharacter, *score, *money);

    const auto gangsters = [&](const char* behaviour, bool drives) {
        return MissionPoolPeople{OneBehaviour(content, behaviour, "gangsters"), "gangsters",
                                 HumanoidRole::Gangster, drives};
    };
    // Common to all missions except for the district, which stays null here and is set on a copy
    // for each one. The police pointer is null when the world has no IPoliceWatch.
    KillingBase::Services services{
        .gangsters = &AddMissionPool<GangsterNpcPoolTag>(world, content, "Mission Gangster",
                                                         gangsters("armed_gangster", false), 4),
        .pedestrians = &AddMissionPool<MissionPedestrianPoolTag>(
            world, content, "Mission Pedestrian",
            {std::make_shared<const BehaviourDistribution>(
                 content.behaviours->DistributionFor(BehaviourContent::kDefaultDistrict)),
             "pedestrians", HumanoidRole::Pedestrian, false},
            4),
        .player = &playerCharacter,
        .police = world.FindObjectOfType<IPoliceWatch>(),
        .district = nullptr};
    const MissionExtensionPools extensionPools{
        .gangsterDrivers = &AddMissionPool<CarOnlyGangsterNpcPoolTag>(
            world, content, "Mission Gangster Driver", gangsters("gangster_driver", true), 2),
        .cars = &MissionCarPool(world)};
    // For the kinds still to come: gangsters who arrive by car, and the one a mission protects.
    AddMissionPool<CarGangsterNpcPoolTag>(world, content, "Mission Car Gangster",
                                          gangsters("armed_gangster", true), 2);
    // The returned reference is dropped, as for the car gangsters above; their tags are the way to
    // find these pools again.
    AddMissionPool<VipNpcPoolTag>(
        world, content, "Mission VIP",
        {OneBehaviour(content, "calm_pedestrian", "vip"), "vip", HumanoidRole::Pedestrian, false}, 1);
    std::vector<MissionPoint*> points;
    world.FindObjectsOfType(points);
    // A definition names its point by rank from the start, so moving the start can move missions.
    // With points 80, 20 and 50 away, index 0 is the one at 20, 1 the one at 50 and 2 the one at
    // 80. The stable sort leaves points at equal distance in the order they were found.
    std::stable_sort(points.begin(), points.end(), [start](const MissionPoint* a, const MissionPoint* b) {
        return glm::distance(a->GetTransform().Position(), start) <
               glm::distance(b->GetTransform().Position(), start);
    });

    const CityDistricts districts = CityDistricts::Of(world);
    for (const MissionDefinition& mission : missions.Missions()) {
        // The number of points is known only once the city stands, so the check is made here: with
        // 3 points, index 2 passes and 3 is refused.
        if (mission.point >= static_cast<int>(points.size()))
            throw engine::ContentError(mission.file, "Point",
                                       "the city has " + std::to_string(points.size()) + " mission points");
        const MissionPoint& point = *points[static_cast<std::size_t>(mission.point)];
        const glm::vec3 origin = point.GetTransform().Position();
        // A fresh copy for each mission, so that one mission's district does not leak into the
        // next.
        KillingBase::Services placed = services;
        placed.district = DistrictOf(districts, city, point);
        auto kind =
            std::make_unique<KillingBase>(mission.settings, missions.Rewards(), sceneLinks, mission.killing,
                                          ActiveSpots(mission, mission.killing.targets, origin), placed);
        // The spot lookup captures variables of this loop pass by reference, so it may be called
        // only while MakeMissionExtensions runs and must not be stored.
        std::vector<std::unique_ptr<IMissionExtension>> extensions =
            MakeMissionExtensions(mission, *kind, placed, extensionPools,
                                  [&](const std::string& set) { return ActiveSpots(mission, set, origin); });
        engine::GameObject& object = world.CreateGameObject("Mission " + mission.id, &root.GetTransform());
        // Set before the runner is added, because its Awake copies this position into the mission.
        object.GetTransform().SetPosition(origin);
        engine::GameObject& disc = world.CreateGameObject("Mission Disc", &object.GetTransform());
        // Raised by half its height, 0.02 of 0.04, so that a disc centred on its origin rests on
        // the ground and does not sink into it.
        disc.GetTransform().SetLocalPosition({0.0f, kDiscHeight * 0.5f, 0.0f});
        disc.GetTransform().SetLocalScale({kDiscWidth, kDiscHeight, kDiscWidth});
        disc.AddComponent<engine::MeshRenderer>(engine::MeshKind::Cylinder, engine::Color{},
                                                engine::Material::Emissive);
        // Needs the renderer added above, and must come before the move below, which leaves kind
        // null.
        disc.AddComponent<MissionPickerCylinder>(missions.PickerMaterials()).Initialize(*kind);
        // Moving the pointers leaves the mission and its extensions at their addresses, so
        // references taken to them above stay valid under the runner's ownership.
        object.AddComponent<MissionRunner>(mission.id, std::move(kind), std::move(extensions));
    }
    return root.AddComponent<DebugMissionStarter>();
}

}  // namespace game
