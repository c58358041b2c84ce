/*
 * Sets up a street with two parked cars and three people who go to a car door and ask to get in.
 * Building happens once; after that a small behaviour on each person steers the character's
 * movement until the door is in reach, then hands over to the car-entering component. One person
 * takes the sedan, one is seated early in the police car, and the last goes for that same door.
 * Looks, weapon data and event buses live in the showcase object.
 */
#include "Plugins/App/Showcases/CarShowcase.h"

#include "Engine/Content/AssetRegistry.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Plugins/App/Animations/Templates/AnimatedPerson.h"
#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include <glm/geometric.hpp>

#include <memory>

namespace game {

namespace {

// Walks a person to a door from a given time on and asks to get in once there.
class WalkToCar : public engine::Behaviour {
public:
    WalkToCar(float startTime, glm::vec3 door) : _startTime(startTime), _door(door) {}

protected:
    // Needs a person whose detector child and CarEnter are already built, so the component is
    // added only after SpawnPerson has returned.
    void Awake() override {
        _movement = GetGameObject().GetComponent<CharacterMovement>();
        _enter = GetGameObject()
                     .GetTransform()
                     .Find(CarUserKit::kDetectorName)
                     ->GetGameObject()
                     .GetComponent<CarEnter>();
    }

    void Update() override {
        if (GetWorld().GetTime().TimeSinceStart() < _startTime) return;
        glm::vec3 toDoor = _door - GetGameObject().GetTransform().Position();
        toDoor.y = 0.0f;
        // Stopping 0.3 short also keeps normalize away from a zero vector. The officer starts on
        // his door point, so he has no way to walk and asks to enter as soon as his start time has
        // come.
        if (glm::length(toDoor) > 0.3f) {
            _movement->WorldSpaceDirection = glm::normalize(toDoor);
            return;
        }
        // Cleared before asking, because once disabled this component no longer writes the
        // direction and could not stop the walk.
        _movement->WorldSpaceDirection = glm::vec3(0.0f);
        // A car still rocking on its springs is refused: ask again next frame.
        if (_enter->TryEnterNearest() != CarEnter::Result::Failure) SetEnabled(false);
    }

private:
    float _startTime;
    glm::vec3 _door;
    CharacterMovement* _movement = nullptr;
    CarEnter* _enter = nullptr;
};

// A person who uses cars, with bare fists and the animated body of the given look.
engine::GameObject& SpawnPerson(engine::World& world, const AppearanceCatalog& catalog,
                                const WeaponConfig& fists, const char* appearance, HumanoidRole role,
                                glm::vec3 at, float yaw, DangerEventBus& bus,
                                HittableDestroyedEventBus& destroyedBus) {
    const AppearanceConfig* looks[] = {catalog.Find(appearance)};
    const WeaponLoadoutSettings loadout{.kinds = {.fists = &fists}, .defaultProjectiles = {{&fists, 0}}};
    // The builder captures the local looks and loadout by reference; that holds because it has run
    // by the time Instantiate returns the person.
    engine::GameObject& person = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        return BuildAnimatedPerson(w, role, looks, loadout, bus, destroyedBus);
    });
    person.GetTransform().SetPositionAndRotation(at, engine::Euler(0, yaw, 0));
    return person;
}

engine::GameObject& SpawnCar(engine::World& world, const std::filesystem::path& contentDir, const char* file,
                             glm::vec3 at, DangerEventBus& bus, HittableDestroyedEventBus& destroyedBus) {
    const CarSettings settings = LoadCarSettings(contentDir / "vehicles" / file);
    // Registration comes first, as Instantiate then asks for the template by settings.name.
    CarTemplate::Register(world, settings, bus, destroyedBus);
    engine::GameObject& car = world.Instantiate(settings.name);
    car.GetTransform().SetPosition(at);
    return car;
}

}  // namespace

void CarShowcase::Build(engine::World& world, const std::filesystem::path& contentDir) {
    RegisterGameLayers();
    _catalog = std::make_shared<const AppearanceCatalog>(AppearanceCatalog::Load(contentDir));
    const AppearanceCatalog& catalog = *_catalog;
    // The kinds are registered before LoadAll reads the content, and the fists are fetched last.
    // The registry is a member because the loadouts point at the fists inside it.
    _weapons = std::make_shared<engine::AssetRegistry>();
    WeaponContent::Register(*_weapons);
    _weapons->LoadAll(contentDir);
    const WeaponConfig& fists = WeaponContent::Get(*_weapons, "fists");

    engine::GameObject& ground = world.CreateGameObject("Ground");
    ground.SetLayer(LayerIndex(GameLayer::Ground));
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which cars
    // and people are placed.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
    // Only 40 by 40 is drawn, though the collider spans 200 by 200.
    ground.AddComponent<engine::MeshRenderer>(engine::MeshKind::Box, engine::Color::FromBytes(120, 122, 118))
        .SetOffset({0, 0, 0}, glm::quat(1, 0, 0, 0), {40.0f, 1.0f, 40.0f});

    PersonTemplate::Register(world, {}, _bus);

    // Both cars face the camera's side of the street, driver doors towards it.
    Sedan = &SpawnCar(world, contentDir, "sedan.json", {-3.5f, 0, 0}, _bus, _destroyedBus);
    PoliceCar = &SpawnCar(world, contentDir, "police-car.json", {3.5f, 0, 0}, _bus, _destroyedBus);
    // Door points are derived from the placed cars: the sedan at x = -3.5 gives (-5.1, 0, 0.1),
    // the police car at x = 3.5 gives (1.9, 0, 0.1).
    const glm::vec3 sedanDoor = Sedan->GetTransform().Position() + glm::vec3(-1.6f, 0, 0.1f);
    const glm::vec3 policeDoor = PoliceCar->GetTransform().Position() + glm::vec3(-1.6f, 0, 0.1f);

    // The officer gets in at once and is seated before the others arrive.
    Victim = &SpawnPerson(world, catalog, fists, "police_officer", HumanoidRole::Police, policeDoor, 90.0f,
                          _bus, _destroyedBus);
    Victim->AddComponent<WalkToCar>(0.3f, policeDoor);
    // The officer begins at 0.3 s, so he is 2.1 s ahead of the others, who also have about 2.6 to
    // walk. Too small a gap would let the hijacker reach the car before there is a driver to pull
    // out.
    constexpr float kWalkStart = 2.4f;
    Entering = &SpawnPerson(world, catalog, fists, "office_man", HumanoidRole::Pedestrian,
                            sedanDoor + glm::vec3(-2.5f, 0, 1.5f), 120.0f, _bus, _destroyedBus);
    Entering->AddComponent<WalkToCar>(kWalkStart, sedanDoor);
    Hijacker = &SpawnPerson(world, catalog, fists, "street_thug", HumanoidRole::Gangster,
                            policeDoor + glm::vec3(-2.5f, 0, 1.5f), 120.0f, _bus, _destroyedBus);
    Hijacker->AddComponent<WalkToCar>(kWalkStart, policeDoor);

    auto& eye = world.CreateGameObject("Main Camera");
    const glm::vec3 from{-7.0f, 3.2f, 6.0f};
    const glm::vec3 at{0.0f, 0.7f, 0.6f};
    eye.GetTransform().SetPositionAndRotation(from, engine::LookRotation(at - from));
    eye.AddComponent<engine::Camera>().SetFieldOfView(50.0f);
}

}  // namespace game
