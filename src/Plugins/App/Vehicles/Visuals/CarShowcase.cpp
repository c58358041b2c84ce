#include "Plugins/App/Vehicles/Visuals/CarShowcase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/Characters/Visuals/HumanoidBody.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarAnimationEvents.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Door.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <memory>
#include <string>

namespace game {

namespace {

// Plays a person's body from its passenger state: the entering, exiting and hijack moves, the
// stagger after being pulled out, walking, and the seat's door following the move's curve.
class PassengerAnimation : public engine::Behaviour {
public:
    PassengerAnimation(CharacterInVehicle& passenger, CarEnter& enter, engine::Rigidbody& body)
        : _passenger(passenger), _enter(enter), _body(body) {}

protected:
    void Awake() override {
        _animator = GetGameObject().GetComponent<engine::Animator>();
        _enter.StartedEjecting().Subscribe([this] { _animator->SetTrigger("Hijack"); });
        _passenger.Ejected().Subscribe([this](CarSit&, ITarget*) { _pulledOut = true; });
    }

    void Update() override {
        const PassengerState state = _passenger.State();
        _animator->SetBool("InCar", state == PassengerState::Entering || state == PassengerState::Inside);
        _animator->SetBool("ExitingCar", state == PassengerState::Exiting);
        _animator->SetFloat("CarSide", 0.0f);
        if (state == PassengerState::Outside && _pulledOut) {
            _pulledOut = false;
            _animator->SetTrigger("Ejected");
        }
        const glm::vec3 v = _body.Velocity();
        const float speed = state == PassengerState::Outside ? glm::length(glm::vec2(v.x, v.z)) : 0.0f;
        _animator->SetFloat("SpeedY", speed);
        _animator->SetFloat("RunAnimationSpeed", speed);
        CarSit* sit = nullptr;
        const bool seated = _passenger.TryGetSit(sit);
        if (state == PassengerState::Entering && seated)
            ClimbIn(*sit);
        else
            GetGameObject().GetTransform().SetLocalPosition(glm::vec3(0.0f));
        if (state == PassengerState::Exiting && seated) StepOut(*sit);
        if (_passenger.TryGetSit(sit) &&
            (_animator->IsInState(0, "EnterCar") || _animator->IsInState(0, "ExitCar")))
            sit->GetDoor().SetOpen(_animator->GetFloat("DoorOpenValue"));
    }

private:
    // The seat takes the person at once; the body stays at the door, on the street, through the
    // hijack and the start of the climb, and slides into the seat as the clip sits down.
    void ClimbIn(const CarSit& sit) {
        glm::vec3 door = sit.GetEntryPoint();
        door.y = 0.0f;
        const float progress =
            _animator->IsInState(0, "EnterCar") ? _animator->CurrentStateNormalizedTime(0) : 0.0f;
        const float inside = glm::smoothstep(0.35f, 0.9f, progress);
        GetGameObject().GetTransform().SetPosition(glm::mix(door, sit.GetTransform().Position(), inside));
    }

    // The clips carry no root motion: walk the person out of the door over the exit move, down to
    // the street (flat at height 0 here), so it stands beside the car when the seat lets it go.
    void StepOut(const CarSit& sit) {
        engine::Transform& person = _body.GetGameObject().GetTransform();
        glm::vec3 outside = sit.GetExitPoint();
        outside.y = 0.0f;
        const float dt = GetWorld().GetTime().DeltaTime();
        person.SetPosition(engine::MoveTowards(person.Position(), outside, kStepOutSpeed * dt));
    }

    static constexpr float kStepOutSpeed = 2.0f;  // metres per second

    CharacterInVehicle& _passenger;
    CarEnter& _enter;
    engine::Rigidbody& _body;
    engine::Animator* _animator = nullptr;
    bool _pulledOut = false;
};

// Walks a person to a door from a given time on and asks to get in once there.
class WalkToCar : public engine::Behaviour {
public:
    WalkToCar(float startTime, glm::vec3 door) : _startTime(startTime), _door(door) {}

protected:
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
        if (glm::length(toDoor) > 0.3f) {
            _movement->WorldSpaceDirection = glm::normalize(toDoor);
            return;
        }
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

CharacterInVehicle& PassengerOf(engine::GameObject& person) {
    return *person.GetTransform()
                .Find(CarUserKit::kDetectorName)
                ->GetGameObject()
                .GetComponent<CharacterInVehicle>();
}

engine::GameObject& SpawnPerson(engine::World& world, const AppearanceCatalog& catalog,
                                const char* appearance, HumanoidRole role, glm::vec3 at, float yaw) {
    engine::GameObject& person = world.Instantiate(CarUserKit::kTemplateName);
    person.GetTransform().SetPositionAndRotation(at, engine::Euler(0, yaw, 0));
    // The drawn body stands in for the template's placeholder capsule.
    std::vector<engine::MeshRenderer*> placeholders;
    person.GetComponents(placeholders);
    for (engine::MeshRenderer* placeholder : placeholders) placeholder->SetEnabled(false);
    const AppearanceConfig* looks[] = {catalog.Find(appearance)};
    engine::GameObject& body = BuildHumanoidBody(world, &person.GetTransform(), role, looks);
    // The animator's events reach receivers on its own object.
    body.AddComponent<CarAnimationEvents>();
    CharacterInVehicle& passenger = PassengerOf(person);
    CarEnter& enter = *passenger.GetGameObject().GetComponent<CarEnter>();
    body.AddComponent<PassengerAnimation>(passenger, enter, *person.GetComponent<engine::Rigidbody>());
    return person;
}

engine::GameObject& SpawnCar(engine::World& world, const std::filesystem::path& contentDir, const char* file,
                             glm::vec3 at, DangerEventBus& bus) {
    const CarSettings settings = LoadCarSettings(contentDir / "vehicles" / file);
    CarTemplate::Register(world, settings, bus);
    engine::GameObject& car = world.Instantiate(settings.name);
    car.GetTransform().SetPosition(at);
    return car;
}

}  // namespace

void CarShowcase::Build(engine::World& world, const std::filesystem::path& contentDir) {
    RegisterGameLayers();
    _catalog = std::make_shared<const AppearanceCatalog>(
        engine::ContentDocument::Load(contentDir / "appearances" / "appearances.json",
                                      "content/appearances/appearances.json")
            .Read(&AppearanceCatalog::Read));
    const AppearanceCatalog& catalog = *_catalog;

    engine::GameObject& ground = world.CreateGameObject("Ground");
    ground.SetLayer(LayerIndex(GameLayer::Ground));
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
    ground.AddComponent<engine::MeshRenderer>(engine::MeshKind::Box, engine::Color::FromBytes(120, 122, 118))
        .SetOffset({0, 0, 0}, glm::quat(1, 0, 0, 0), {40.0f, 1.0f, 40.0f});

    PersonTemplate::Register(world, {}, _bus);
    CarUserKit::Register(world, {}, _bus);

    // Both cars face the camera's side of the street, driver doors towards it.
    Sedan = &SpawnCar(world, contentDir, "sedan.json", {-3.5f, 0, 0}, _bus);
    PoliceCar = &SpawnCar(world, contentDir, "police-car.json", {3.5f, 0, 0}, _bus);
    const glm::vec3 sedanDoor = Sedan->GetTransform().Position() + glm::vec3(-1.6f, 0, 0.1f);
    const glm::vec3 policeDoor = PoliceCar->GetTransform().Position() + glm::vec3(-1.6f, 0, 0.1f);

    // The officer gets in at once and is seated before the others arrive.
    Victim = &SpawnPerson(world, catalog, "police_officer", HumanoidRole::Police, policeDoor, 90.0f);
    Victim->AddComponent<WalkToCar>(0.3f, policeDoor);
    constexpr float kWalkStart = 2.4f;
    Entering = &SpawnPerson(world, catalog, "office_man", HumanoidRole::Pedestrian,
                            sedanDoor + glm::vec3(-2.5f, 0, 1.5f), 120.0f);
    Entering->AddComponent<WalkToCar>(kWalkStart, sedanDoor);
    Hijacker = &SpawnPerson(world, catalog, "street_thug", HumanoidRole::Gangster,
                            policeDoor + glm::vec3(-2.5f, 0, 1.5f), 120.0f);
    Hijacker->AddComponent<WalkToCar>(kWalkStart, policeDoor);

    auto& eye = world.CreateGameObject("Main Camera");
    const glm::vec3 from{-7.0f, 3.2f, 6.0f};
    const glm::vec3 at{0.0f, 0.7f, 0.6f};
    eye.GetTransform().SetPositionAndRotation(from, engine::LookRotation(at - from));
    eye.AddComponent<engine::Camera>().SetFieldOfView(50.0f);
}

}  // namespace game
