/*
 * Sets up the police of the game scene. Add first registers a template that builds an officer,
 * then creates one "Police" object with the spawn points, their rating, the supply, the spawner
 * and the component that summons units on danger. Template and supply are tied together by the
 * officer template's name. The object is kept inactive while it is put together and switched on at
 * the end. The caller gets pointers to the spawner and the summoner, which are components of that
 * object.
 */
#include "Plugins/App/Loader/ScenePolice.h"

#include "Plugins/App/AI/AddPlayerAsDangerSource.h"
#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/AI/Templates/BehaviourKit.h"
#include "Plugins/App/Animations/Templates/AnimatedPerson.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/City/CityPoints.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/ScenePeople.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Spawning/Police/Comparison/PointComparisonSummands.h"
#include "Plugins/App/Spawning/Police/OnDanger_SpawnPolice.h"
#include "Plugins/App/Spawning/Police/PoliceSpawnPoint.h"
#include "Plugins/App/Spawning/Police/PoliceSpawner.h"
#include "Plugins/App/Spawning/Police/TemplatePoliceSupply.h"
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_OnMiss_BroadcastDanger.h"
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_WhenHoldingGun_BroadcastDanger.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

#include <string>
#include <vector>

namespace game {
namespace {

constexpr const char* kPoliceCarTemplate = "PoliceCar";

// Registers how an officer is built; the builder runs whenever the template is instantiated, long
// after this function has returned. What it needs is therefore captured by value, except for the
// two buses. Those are references and the kit holds pointers into the content, so the content must
// outlive the template.
void RegisterOfficer(engine::World& world, GameContent& content) {
    const AppearanceCollection* police = content.appearances.FindCollection("police");
    // Checked while the scene is set up, so missing looks are reported with the file and the field
    // before an officer is ever needed.
    if (police == nullptr || police->Appearances().empty())
        throw engine::ContentError(AppearanceCatalog::FileIn(content.contentDir).string(), "collections",
                                   "no looks in 'police', which the officers wear");
    // A list of its own, because the builder keeps a copy of it.
    const std::vector<const AppearanceConfig*> looks(police->Appearances().begin(),
                                                     police->Appearances().end());
    const WeaponConfig& fists = WeaponContent::Get(content.registry, "fists");
    const auto& pistol = static_cast<const GunConfig&>(WeaponContent::Get(content.registry, "pistol"));
    // Built like the loadout of the people in the streets, but with 60 projectiles for the pistol
    // where they get 36.
    const WeaponLoadoutSettings loadout{.kinds = {.fists = &fists, .pistol = &pistol},
                                        .defaultProjectiles = {{&fists, 0}, {&pistol, 60}}};
    // Officers draw from the distribution named "Police" and not from that of a district; they
    // walk as the same agent type as everyone else.
    const BehaviourKit::Settings kit{.content = content.behaviours.get(),
                                     .distribution = &content.behaviours->DistributionFor("Police"),
                                     .bus = &content.bus,
                                     .agentTypeId = WalkerAgentTypeId(),
                                     .agent = {},
                                     .driver = &content.behaviours->Traffic().driver};
    world.Templates().Register(
        ScenePolice::kOfficerTemplate,
        [looks, loadout, kit, &bus = content.bus,
         &destroyedBus = content.destroyedBus](engine::World& w) -> engine::GameObject& {
            // No position is set here, unlike for the people placed at points: a template does not
            // know where its copies will stand.
            engine::GameObject& officer = BuildAnimatedPerson(w, HumanoidRole::Police, looks, loadout, bus,
                                                              destroyedBus, PersonTemplate::kWalkerName);
            officer.SetName(ScenePolice::kOfficerTemplate);
            // The police role passed above goes to the building of the person; the team is set on
            // the character separately.
            officer.GetComponent<Character>()->SetInitialTeam(Team::Police);
            BehaviourKit::Add(officer, kit);
            // Summoned for the player: he is their aggressor from the moment they arrive.
            officer.AddComponent<AddPlayerAsDangerSource>();
            officer.AddComponent<CharacterArsenal_OnMiss_BroadcastDanger>(&bus);
            officer.AddComponent<CharacterArsenal_WhenHoldingGun_BroadcastDanger>(&bus);
            return officer;
        });
}

// Points out of the player's sight, 30 to 55 m from him (a walk before they are in range, and
// within the 60 m at which they are sent away), with room for a car, come first.
void AddPointRating(engine::GameObject& police) {
    // The three ratings sit on child objects of their own below the police object, so each can be
    // found and tuned by its name.
    engine::World& world = police.GetWorld();
    auto child = [&](const char* name) -> engine::GameObject& {
        return world.CreateGameObject(name, &police.GetTransform());
    };
    // A point 40 m from the player lies inside the band, while one at 20 m or 70 m lies outside
    // it.
    child("Near the player")
        .AddComponent<PointComparisonSummand_DistanceToPlayer>(
            PointComparisonSummand_DistanceToPlayer::Settings{
                .weight = 1.0f, .extraValue = -1000.0f, .minDistance = 30.0f, .maxDistance = 55.0f});
    child("Out of view").AddComponent<PointComparisonSummand_FOV>(200.0f, 70.0f);
    // The mask joins the bits of two layers, so buildings and cars within the 3 m radius count as
    // obstacles and things on other layers do not.
    child("Room for a car")
        .AddComponent<PointComparisonSummand_Obstructed>(PointComparisonSummand_Obstructed::Settings{
            .weight = 500.0f,
            .layerMask = LayerBit(GameLayer::Building) | LayerBit(GameLayer::Car),
            .checkRadius = 3.0f});
}

}  // namespace

// Needs the city's police and lane points in the world already, since they are gathered once and
// points created later get no spawn point. It also needs the behaviour content, which the officer
// template reads at once.
ScenePolice ScenePolice::Add(engine::World& world, GameContent& content) {
    RegisterOfficer(world, content);
    engine::GameObject& police = world.CreateGameObject("Police");
    // Inactive until the end, so that no part starts to work while the spawn points, the ratings
    // or the supply are still missing.
    police.SetActive(false);
    // The city's police points are few; its lane points lie by the roads as well, so units can
    // arrive near wherever the player is.
    std::vector<PolicePoint*> policePoints;
    world.FindObjectsOfType(policePoints);
    std::vector<VehiclePoint*> lanePoints;
    world.FindObjectsOfType(lanePoints);
    // Copies the place and the facing of a city point to a new child of the police object. The
    // city point itself stays untouched, and moving it later does not move the spawn point.
    auto addSpot = [&](const engine::Transform& at) {
        engine::GameObject& spot = world.CreateGameObject("Police Spawn Point", &police.GetTransform());
        spot.GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
        spot.AddComponent<PoliceSpawnPoint>();
    };
    // Both kinds become the same sort of spawn point: 3 police points and 40 lane points would
    // give 43 of them.
    for (const PolicePoint* point : policePoints) addSpot(point->GetTransform());
    for (const VehiclePoint* point : lanePoints) addSpot(point->GetTransform());
    AddPointRating(police);
    police.AddComponent<TemplatePoliceSupply>(kOfficerTemplate, kPoliceCarTemplate);
    ScenePolice scene;
    scene.spawner = &police.AddComponent<PoliceSpawner>();
    // The damage kinds are flags joined into one mask. The casts go through the integer type,
    // where the bits can be combined, and back to the enum that the settings expect.
    const DamageType summoning = static_cast<DamageType>(
        static_cast<std::int32_t>(DamageType::Gun) | static_cast<std::int32_t>(DamageType::Melee) |
        static_cast<std::int32_t>(DamageType::Explosion) | static_cast<std::int32_t>(DamageType::Car));
    scene.summoner = &police.AddComponent<OnDanger_SpawnPolice>(
        &content.bus, OnDanger_SpawnPolice::Settings{.damageType = summoning});
    // Must stay the last step: now the supply, the points and both returned components are all in
    // place.
    police.SetActive(true);
    return scene;
}

}  // namespace game
