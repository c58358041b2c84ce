#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/PickUps/Conditions/PickUpCondition_CharacterIsAlive.h"
#include "Plugins/App/PickUps/Conditions/PickUpCondition_NotInVehicle.h"
#include "Plugins/App/PickUps/PickUpCollector.h"
#include "Plugins/App/PickUps/PickupPlacement.h"
#include "Plugins/App/Skins/SkinAppearance.h"
#include "Plugins/App/Upgrades/UpgradeProviders.h"

#include "Plugins/App/AI/Movement/NavMeshSettings.h"
#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/Loader/ScenePeople.h"
#include "Plugins/App/Loader/SceneTraffic.h"
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_OnMiss_BroadcastDanger.h"
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_WhenHoldingGun_BroadcastDanger.h"

#include "Plugins/App/Animations/CharacterIK.h"
#include "Plugins/App/Animations/Templates/AnimatedPerson.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Characters/Revive/Revival.h"
#include "Plugins/App/Characters/Revive/RevivalHandler_Obstruction.h"
#include "Plugins/App/Characters/Templates/PersonSettingsLoader.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/City/CityColliders.h"
#include "Plugins/App/City/Visuals/CityScene.h"
#include "Plugins/App/Controls/BlendTowardsCar.h"
#include "Plugins/App/Controls/CameraObstacleAvoidance.h"
#include "Plugins/App/Controls/CameraOffsetBasedOnDistance.h"
#include "Plugins/App/Controls/ForceZRotationOff.h"
#include "Plugins/App/Controls/GamepadControls.h"
#include "Plugins/App/Controls/HideBodyNearCamera.h"
#include "Plugins/App/Controls/InCarAutoCamera.h"
#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/App/Controls/InputHandler_OnRotatedCamera_ResetBlend.h"
#include "Plugins/App/Controls/KeyboardMouseControls.h"
#include "Plugins/App/Factories/RegisteredObjectSet.h"
#include "Plugins/App/Loader/DebugWeapons.h"
#include "Plugins/App/Loader/GameCity.h"
#include "Plugins/App/Loader/KillCounter.h"
#include "Plugins/App/Loader/OnKey_RevivePlayer.h"
#include "Plugins/App/Loader/RestartAfterDeath.h"
#include "Plugins/App/Loader/SeatedAtStart.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/App/Persistence/Session/PersistentSessionReporter.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/UI/GameHud.h"
#include "Plugins/App/UI/PlayScreens.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/Revival/RevivalHandler_CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"
#include "Plugins/App/Weapons/AimWeights/AimAtNearestTarget.h"
#include "Plugins/App/Weapons/AimWeights/AimConditions.h"
#include "Plugins/App/Weapons/AimWeights/AimParameters.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Revival/RevivalHandler_CharacterArsenal.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/TargetContainer.h"
#include "Plugins/App/Weapons/Templates/RocketPools.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/WeaponConfig.h"
#include "Scripts/Missions/Content/MissionContent.h"
#include "Scripts/Missions/SceneMissions.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraRig.h"
#include "Engine/Util/Preferences.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

namespace {

engine::AssetRegistry& Loaded(engine::AssetRegistry& registry, const std::filesystem::path& contentDir) {
    WeaponContent::Register(registry);
    registry.LoadAll(contentDir);
    return registry;
}

std::vector<ProjectileCount> Reserves(const engine::AssetRegistry& registry,
                                      const std::vector<WeaponReserve>& weapons) {
    std::vector<ProjectileCount> reserves;
    for (const WeaponReserve& weapon : weapons)
        reserves.push_back({&WeaponContent::Get(registry, weapon.id), weapon.reserve});
    return reserves;
}

const AppearanceConfig& RequireAppearance(const GameContent& content, const std::string& id,
                                          const std::string& whose) {
    const AppearanceConfig* look = content.appearances.Find(id);
    if (!look)
        throw engine::ContentError(AppearanceCatalog::FileIn(content.contentDir).string(), "appearances",
                                   "no appearance '" + id + "' for " + whose);
    return *look;
}

// Revived in place he is out of any car, clear of what stands where he died, and keeps his guns.
void AddRevival(engine::GameObject& person) {
    person.AddComponent<RevivalHandler_CharacterInVehicle>();
    person.AddComponent<RevivalHandler_Obstruction>(RevivalHandler_Obstruction::Settings{
        .obstructionMask = LayerBit(GameLayer::Building) | LayerBit(GameLayer::Car)});
    person.AddComponent<RevivalHandler_CharacterArsenal>();
    person.AddComponent<Revival>();
}

// The people and cars in play, as targets for the aiming aid and cars for the police to take.
void AddTargets(engine::World& world) {
    engine::GameObject& targets = world.CreateGameObject("Targets");
    targets.AddComponent<factories::RegisteredObjectSet<Character>>();
    targets.AddComponent<factories::RegisteredObjectSet<Car>>();
    targets.AddComponent<TargetContainer>();
}

// The aiming aid on a point below his look-at, which his chest follows: the look-at keeps the
// camera's heading, and the aid pulls the point onto a target for a while after each shot.
void AddAimingAid(engine::World& world, engine::GameObject& player) {
    engine::Transform* lookAt = player.GetTransform().Find(PersonTemplate::kLookAtName);
    engine::GameObject& aimPoint = world.CreateGameObject("Aim Point", lookAt);
    aimPoint.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    aimPoint.AddComponent<AimCondition_AutoAimIsOn>();
    aimPoint.AddComponent<AimCondition_NotInVehicle>();
    aimPoint.AddComponent<PlayerAttackTimer>();
    aimPoint.AddComponent<AimDistanceParameter>();
    aimPoint.AddComponent<AimViewportParameter>();
    aimPoint.AddComponent<LastTargetWeightModifier>();
    aimPoint.AddComponent<AimAtNearestTarget>();
    if (CharacterIK* ik = player.GetComponentInChildren<CharacterIK>()) ik->LookAt = &aimPoint.GetTransform();
}

// The launcher G hands out fires from the scene's rocket pool.
void RegisterPlayer(engine::World& world, GameContent& content, const RocketPools& rocketPools) {
    const AppearanceConfig* look = &RequireAppearance(content, content.player.appearance, "the player");
    WeaponLoadoutSettings loadout{.kinds = WeaponKinds::Load(content.registry),
                                  .defaultProjectiles = Reserves(content.registry, content.player.weapons)};
    loadout.castMask = ~(LayerBit(GameLayer::Trigger) | LayerBit(GameLayer::Pickup));
    loadout.rockets = rocketPools.rockets;
    // His body has a variant for every skin the shop sells, so wearing one only switches it.
    std::vector<const AppearanceConfig*> looks{look};
    for (const SkinPurchaseConfig::SkinPrice& skin : content.skins.prices.SkinPrices())
        if (skin.Appearance != look) looks.push_back(skin.Appearance);
    world.Templates().Register(GameScene::kPlayerTemplate,
                               [loadout, looks, &bus = content.bus, &destroyedBus = content.destroyedBus,
                                &upgrades = content.upgrades](engine::World& w) -> engine::GameObject& {
                                   engine::GameObject& person = BuildAnimatedPerson(
                                       w, HumanoidRole::Player, looks, loadout, bus, destroyedBus);
                                   person.SetName(GameScene::kPlayerTemplate);
                                   person.GetComponent<Character>()->SetInitialTeam(Team::Ally);
                                   person.AddComponent<Player>();
                                   // The bought levels take over the player's slots.
                                   person.AddComponent<UpgradeWeaponLevelProvider>();
                                   person.AddComponent<UpgradeMaxHealthOverride>(&upgrades.health);
                                   person.AddComponent<UpgradeSprintDurationProvider>(&upgrades.endurance);
                                   person.AddComponent<SkinAppearance>();
                                   // Alive and on foot, he picks up what lies in the city.
                                   person.AddComponent<PickUpCondition_CharacterIsAlive>();
                                   person.AddComponent<PickUpCondition_NotInVehicle>();
                                   person.AddComponent<PickUpCollector>();
                                   // Bystanders hear the player's misses and see his drawn gun.
                                   person.AddComponent<CharacterArsenal_OnMiss_BroadcastDanger>(&bus);
                                   person.AddComponent<CharacterArsenal_WhenHoldingGun_BroadcastDanger>(&bus);
                                   AddRevival(person);
                                   return person;
                               });
}

// The rig's node on the player, the eye behind it; the controls write into the input handler,
// which runs after them. In a car the camera pulls back and, once the player stops turning it,
// swings behind the car.
engine::Transform& AddCameraAndControls(engine::World& world, engine::GameObject& player,
                                        const GameContent& content) {
    constexpr float kPitch = 12.0f;
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    eye.AddComponent<GraphicsPerLayerCulling>(content.culling);
    camera.SetFieldOfView(60.0f);
    // Close enough that an eye pulled in against a wall does not cut into it.
    camera.SetNearClipPlane(0.1f);
    engine::GameObject& node = world.CreateGameObject(GameScene::kCameraNodeName);
    node.GetTransform().SetRotation(
        engine::Euler(kPitch, engine::EulerAngles(player.GetTransform().Rotation()).y, 0));
    node.AddComponent<ForceZRotationOff>();
    auto& rig = node.AddComponent<engine::CameraRig>(&eye.GetTransform(), &player.GetTransform());
    rig.SetCameraDistance(5.0f);
    node.AddComponent<CameraOffsetBasedOnDistance>();
    // After the lift, which could raise the eye into a roof.
    node.AddComponent<CameraObstacleAvoidance>();
    node.AddComponent<HideBodyNearCamera>();
    BlendTowardsCar::Settings blend;
    blend.baseRotation = engine::Euler(kPitch, 0, 0);
    // A quarter turn in about a second and a half, easing in over the last degrees.
    blend.angularAcceleration = 90.0f;
    blend.angularDeceleration = 360.0f;
    blend.maxAngularSpeed = 120.0f;
    blend.speedOverAngularDistanceCoefficient = engine::AnimationCurve::Linear({{0.0f, 0.2f}, {20.0f, 1.0f}});
    node.AddComponent<BlendTowardsCar>(blend);
    // The steady alternative to the swing; both at once would fight over the node.
    node.AddComponent<InCarAutoCamera>().SetEnabled(false);

    engine::GameObject& controls = world.CreateGameObject("Controls");
    controls.SetActive(false);
    // A replay turns the camera as it was recorded, whatever this player's settings.
    const engine::InputSystem* input = engine::InputSystem::Of(world);
    controls.AddComponent<KeyboardMouseControls>(input != nullptr && input->IsReplaying()
                                                     ? MouseSettings{}
                                                     : MouseSettings::Load(engine::Preferences::Default()));
    controls.AddComponent<GamepadControls>();
    const GameHud hud = GameHud::AddControls(world, controls);
    std::vector<const WeaponConfig*> debugKinds;
    std::vector<int> debugReserves;
    for (const WeaponReserve& weapon : content.player.debugWeapons) {
        debugKinds.push_back(&WeaponContent::Get(content.registry, weapon.id));
        debugReserves.push_back(weapon.reserve);
    }
    controls.AddComponent<DebugWeapons>(std::move(debugKinds), std::move(debugReserves));
    controls.AddComponent<OnKey_RevivePlayer>();
    InputHandler::Settings settings;
    // Looking up lowers the eye behind the player: a little keeps it above the street even 10 m
    // back in a car; looking down stops short of straight down, where the heading is lost.
    settings.minZAngle = -10.0f;
    settings.maxZAngle = 75.0f;
    hud.Bind(controls.AddComponent<InputHandler>(&node.GetTransform(), settings));
    controls.SetActive(true);
    node.AddComponent<InputHandler_OnRotatedCamera_ResetBlend>();
    player.AddComponent<FaceCameraForward>(player.GetTransform().Find(PersonTemplate::kLookAtName));
    return node.GetTransform();
}

// A pedestrian with bare fists and the animated body of the given look, able to use cars.
Character& StandingPerson(engine::World& world, GameContent& content, const char* appearance,
                          glm::vec3 position, glm::vec3 facing) {
    const AppearanceConfig* looks[] = {&RequireAppearance(content, appearance, "a pedestrian")};
    const WeaponConfig& fists = WeaponContent::Get(content.registry, "fists");
    const WeaponLoadoutSettings loadout{.kinds = {.fists = &fists}, .defaultProjectiles = {{&fists, 0}}};
    engine::GameObject& person = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        return BuildAnimatedPerson(w, HumanoidRole::Pedestrian, looks, loadout, content.bus,
                                   content.destroyedBus);
    });
    person.SetName(std::string("Pedestrian ") + appearance);
    person.GetTransform().SetPositionAndRotation(position, engine::LookRotation(facing));
    return *person.GetComponent<Character>();
}

// A police officer who drives: armed with fists only, animated, able to use cars.
void RegisterDriver(engine::World& world, GameContent& content) {
    const AppearanceConfig* look = &RequireAppearance(content, "police_officer", "the driver");
    const WeaponKinds kinds = WeaponKinds::Load(content.registry);
    const WeaponLoadoutSettings loadout{.kinds = kinds, .defaultProjectiles = {{kinds.fists, 0}}};
    DangerEventBus& bus = content.bus;
    HittableDestroyedEventBus& destroyedBus = content.destroyedBus;
    world.Templates().Register(GameScene::kDriverTemplate,
                               [loadout, look, &bus, &destroyedBus](engine::World& w) -> engine::GameObject& {
                                   const AppearanceConfig* looks[] = {look};
                                   engine::GameObject& person = BuildAnimatedPerson(
                                       w, HumanoidRole::Police, looks, loadout, bus, destroyedBus);
                                   person.SetName(GameScene::kDriverTemplate);
                                   return person;
                               });
}

const CarSettings& CarKind(const GameContent& content, std::string_view name) {
    for (const CarSettings& car : content.cars)
        if (car.name == name) return car;
    throw engine::ContentError(
        (content.contentDir / "vehicles").string(), "",
        "no car named '" + std::string(name) + "', which the game parks in the street");
}

// Set down level at a spot; the wheels take the body's weight from the first step.
Car& PlaceCar(engine::World& world, const CarSettings& kind, glm::vec3 at, float yaw) {
    engine::GameObject& car = world.Instantiate(kind.name);
    car.GetTransform().SetPositionAndRotation(at, engine::Euler(0, yaw, 0));
    return *car.GetComponent<Car>();
}

// At the wheel from the first frame. Cars learn their seats when awake, which a scene being built
// is not yet: the seat is found among the car's parts.
Character& SeatDriver(engine::World& world, Car& car) {
    std::vector<CarSit*> seats;
    car.GetGameObject().GetComponentsInChildren(seats);
    const auto driverSeat = std::find_if(
        seats.begin(), seats.end(), [](const CarSit* seat) { return seat->Type() == CarSitType::Driver; });
    if (driverSeat == seats.end()) throw engine::InvalidOperationException("No driver sit is available.");
    CarSit& seat = **driverSeat;
    engine::GameObject& person = world.Instantiate(GameScene::kDriverTemplate);
    person.GetTransform().SetPositionAndRotation(seat.GetEntryPoint(), car.GetTransform().Rotation());
    person.AddComponent<SeatedAtStart>(seat);
    return *person.GetComponent<Character>();
}

// The kinds in turn at the vehicle points nearest the start; the nearest gets the sedan, so the
// first car the player reaches is an ordinary one.
void ParkCars(engine::World& world, const GameContent& content, const CityModel& city, glm::vec3 start,
              GameScene& scene) {
    std::vector<const CityPoint*> spots;
    for (const CityPoint& point : city.Points)
        if (point.Kind == CityPointKind::Vehicle) spots.push_back(&point);
    std::sort(spots.begin(), spots.end(), [start](const CityPoint* a, const CityPoint* b) {
        return glm::distance(a->Position, start) < glm::distance(b->Position, start);
    });
    if (spots.empty()) throw engine::InvalidOperationException("The city has no vehicle points.");
    constexpr const char* kOrder[] = {"Sedan", "Van", "PoliceCar"};
    constexpr std::size_t kParked = 6;
    for (std::size_t i = 0; i < std::min(kParked, spots.size()); ++i)
        scene.parkedCars.push_back(&PlaceCar(world, CarKind(content, kOrder[i % std::size(kOrder)]),
                                             spots[i]->Position, spots[i]->Yaw));

    // Two car lengths behind the nearest one, facing the same way.
    constexpr float kBehind = 10.0f;
    const CityPoint& nearest = *spots.front();
    const glm::vec3 behind = nearest.Position - engine::Euler(0, nearest.Yaw, 0) * engine::kForward * kBehind;
    scene.occupiedCar = &PlaceCar(world, CarKind(content, "PoliceCar"), behind, nearest.Yaw);
    scene.seatedDriver = &SeatDriver(world, *scene.occupiedCar);
}

}  // namespace

GameContent::GameContent(const std::filesystem::path& dir)
    : contentDir(dir),
      appearances(AppearanceCatalog::Load(dir)),
      person(LoadPersonSettings(dir / "characters" / "person.json")),
      player(PlayerSettings::Load(dir / "characters" / "player.json")),
      cars(LoadAllCarSettings(dir / "vehicles")),
      scores(ScoresSettings::Load(dir / "scores" / "scores.json")),
      modes{TimerGameMode(scores.timerDuration), {}},
      upgrades(UpgradesSettings::Load(dir / "upgrades" / "upgrades.json")),
      skins(SkinsSettings::Load(dir / "skins" / "skins.json", appearances)),
      culling(LoadLayerCulling(dir / "graphics" / "culling.json")) {
    Loaded(registry, dir);
    pickups = PickupsSettings::Load(dir / "pickups" / "pickups.json", registry);
    player.CheckReferences(registry, appearances, dir / "characters" / "player.json");
    // The kinds every armed person carries are the game's, not the designer's, choice.
    try {
        WeaponKinds::Load(registry);
    } catch (const engine::ArgumentException& error) {
        throw engine::ContentError((dir / "weapons").string(), "",
                                   error.Message() + ", which the game arms people with");
    }
    behaviours = std::make_unique<BehaviourContent>(dir, registry, appearances);
    missions = std::make_unique<MissionContent>(dir, registry, appearances, *behaviours);
}

GameContent::~GameContent() = default;

GameScene GameScene::Build(engine::World& world, GameContent& content, GameCity& gameCity) {
    RuntimeGameMode::RequireSelected();
    RegisterGameLayers();
    const CityModel& city = gameCity.Model();
    BuildCityColliders(world, city);
    CreateCityVisuals(world, city);
    PersonTemplate::Register(world, content.person, content.bus);
    RegisterPlayer(world, content, RocketPools::Build(world));
    RegisterDriver(world, content);
    for (const CarSettings& car : content.cars)
        CarTemplate::Register(world, car, content.bus, content.destroyedBus);

    // The player's upgrades read their levels from the storages as soon as he is made.
    SessionObjects::EnsureStorages(world, content);
    GameScene scene;
    AddTargets(world);
    const CityPoint& start = city.PlayerStart();
    engine::GameObject& player = world.Instantiate(kPlayerTemplate);
    player.GetTransform().SetPositionAndRotation(start.Position, engine::Euler(0, start.Yaw, 0));
    player.AddComponent<RestartAfterDeath>(start.Position, engine::Euler(0, start.Yaw, 0));
    scene.player = player.GetComponent<Character>();
    scene.arsenal = player.GetComponent<CharacterArsenal>();
    engine::Transform& cameraNode = AddCameraAndControls(world, player, content);
    AddAimingAid(world, player);
    scene.session = SessionObjects::Add(world, content);
    PlayScreens::Add(world, world.CreateGameObject("Interface"));
    // Free play resumes where a session cut short left off.
    world.CreateGameObject("Session Reporter")
        .AddComponent<PersistentSessionReporter>(&content.modes.creative, &cameraNode);

    // People to fight on the pavement, clear of the way ahead: one close on the left for the
    // fists, one down the pavement behind in line with the gun hand once the player faces him,
    // and two more behind on the left.
    const glm::vec3 forward = player.GetTransform().Forward();
    const glm::vec3 right = player.GetTransform().Right();
    const glm::vec3 at = start.Position;
    scene.kills =
        &world.CreateGameObject("Kills").AddComponent<KillCounter>(&content.destroyedBus, *scene.player);
    scene.targets = {
        &StandingPerson(world, content, "office_man", at - right * 1.4f, right),
        &StandingPerson(world, content, "tourist", at - forward * 10.0f - right * 0.32f, forward),
        &StandingPerson(world, content, "student", at - forward * 4.0f - right * 1.3f, forward),
        &StandingPerson(world, content, "jogger", at - forward * 6.0f - right * 2.0f, forward),
    };
    ParkCars(world, content, city, at, scene);
    gameCity.BuildNavigationAndDistricts(world);
    world.CreateGameObject("Navigation Settings")
        .AddComponent<NavMeshSettings>(content.behaviours->PathIterationsPerFrame());
    scene.people = PlacePeopleAtPersonPoints(world, content, city, at);
    scene.police = ScenePolice::Add(world, content);
    scene.pickups = PickupPlacement::AtPickupPoints(world, content.pickups);
    scene.missions = &PlaceMissions(world, content, city, at);
    std::vector<Car*> parked = scene.parkedCars;
    parked.push_back(scene.occupiedCar);
    SceneTraffic traffic = PlaceTraffic(world, content, city, at, parked);
    scene.traffic = std::move(traffic.cars);
    scene.drivers = std::move(traffic.drivers);
    return scene;
}

}  // namespace game
