/*
 * Builds a scene in which each person is held in one pose by a component that writes animator
 * parameters every frame, using the world's time and no game logic. Spawning places a root in the
 * world, builds an animated body below it and gives that body its pose. The builder lays people
 * out in a standing and a fallen row, parks four car bodies behind them and ties one car door to
 * an officer's animation. The look catalog is handed to a component in the scene, so it outlives
 * the build call.
 */
#include "Plugins/App/Showcases/VisualsShowcase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/Characters/Visuals/HumanoidBody.h"
#include "Plugins/App/Vehicles/Visuals/CarBody.h"
#include "Plugins/App/Vehicles/Visuals/CarBodyVisuals.h"

#include <cmath>
#include <memory>

namespace game {

namespace {

// EnterCar does not occur in the row: it is for the officer beside the police car, the one person
// with a door to drive.
enum class Action {
    Aim,
    Walk,
    Run,
    Sprint,
    Punch,
    HandsUp,
    DeathBackward,
    DeathForward,
    Lying,
    Reload,
    EnterCar
};

// Keeps the showcase's looks alive as long as the scene.
class ShowcaseContent : public engine::Component {
public:
    explicit ShowcaseContent(std::shared_ptr<const AppearanceCatalog> catalog)
        : _catalog(std::move(catalog)) {}

private:
    // Never read: holding the reference is its whole job.
    std::shared_ptr<const AppearanceCatalog> _catalog;
};

// Holds one person in a pose by writing the animator's parameters every frame.
class ShowcasePose : public engine::Component {
public:
    ShowcasePose(engine::Animator& animator, Action action) : _animator(animator), _action(action) {}

    // The door this person's entering animation opens.
    void DriveDoor(CarBodyVisuals& car, std::size_t door) {
        // Without this call _car stays null and Update leaves the doors alone.
        _car = &car;
        _door = door;
    }

protected:
    void Update() override {
        const float t = static_cast<float>(GetWorld().GetTime().TimeSinceStart());
        engine::Animator& a = _animator;
        // RunAnimationSpeed is the length of the (x, y) speed, so move(0, 3.5) sets it to 3.5.
        auto move = [&](float x, float y) {
            a.SetFloat("SpeedX", x);
            a.SetFloat("SpeedY", y);
            a.SetFloat("RunAnimationSpeed", std::sqrt(x * x + y * y));
        };
        const int arms = a.GetLayerIndex("Arms");
        switch (_action) {
            case Action::Aim:
                a.SetLayerWeight(arms, 1.0f);
                a.SetBool("TwoHandAim", true);
                break;
            case Action::Walk:
                move(0.0f, 1.5f);
                break;
            case Action::Run:
                move(0.0f, 3.5f);
                break;
            case Action::Sprint:
                move(0.0f, 5.25f);
                break;
            case Action::Punch: {
                // A punch every 0.6 s, hands taking turns.
                const int punch = static_cast<int>(std::floor((t - 0.05f) / 0.6f));
                if (punch != _lastPunch && t >= 0.05f) {
                    _lastPunch = punch;
                    // Even numbers use 1, odd ones -1. The direction is written before the trigger
                    // so that it is in place when the punch starts.
                    a.SetFloat("PunchDirection", punch % 2 == 0 ? 1.0f : -1.0f);
                    a.SetTrigger("Punched");
                }
                break;
            }
            case Action::HandsUp:
                a.SetBool("Protection", true);
                break;
            case Action::DeathBackward:
            case Action::DeathForward:
                a.SetBool("Dead", true);
                // Both deaths share the Dead flag and differ only in this variant.
                a.SetFloat("DeathVariant", _action == Action::DeathForward ? 1.0f : 0.0f);
                break;
            case Action::Lying:
                a.SetBool("Laying", true);
                break;
            case Action::Reload:
                a.SetLayerWeight(arms, 1.0f);
                a.SetBool("Reloading", true);
                // Progress climbs from 0 towards 1 and starts again every 1.5 s: t = 2 gives 0.5 /
                // 1.5, about 0.33.
                a.SetFloat("ReloadProgress", std::fmod(t, 1.5f) / 1.5f);
                break;
            case Action::EnterCar:
                // Climbs in 1.2 s into every 3 s, so a two-second run ends with the door open.
                a.SetBool("InCar", std::fmod(t, 3.0f) >= 1.2f);
                a.SetFloat("CarSide", 0.0f);
                break;
        }
        // The opening is read back from the animator instead of being timed here, which keeps door
        // and climber in step.
        if (_car) _car->SetDoorOpen(_door, a.GetFloat("DoorOpenValue"));
    }

private:
    engine::Animator& _animator;
    Action _action;
    CarBodyVisuals* _car = nullptr;
    std::size_t _door = 0;
    // -1 is no punch number, so number 0 still fires.
    int _lastPunch = -1;
};

struct Person {
    const char* appearance;
    HumanoidRole role;
    Action action;
};

constexpr Person kRow[] = {
    {"player", HumanoidRole::Player, Action::Aim},
    {"office_man", HumanoidRole::Pedestrian, Action::Walk},
    {"jogger", HumanoidRole::Pedestrian, Action::Run},
    {"tourist", HumanoidRole::Pedestrian, Action::Sprint},
    {"street_thug", HumanoidRole::Gangster, Action::Punch},
    {"business_woman", HumanoidRole::Pedestrian, Action::HandsUp},
    {"old_man", HumanoidRole::Pedestrian, Action::DeathBackward},
    {"student", HumanoidRole::Pedestrian, Action::Lying},
    {"gang_boss", HumanoidRole::Gangster, Action::DeathForward},
    {"police_woman", HumanoidRole::Police, Action::Reload},
    {"gang_girl", HumanoidRole::Gangster, Action::Punch},
};

engine::Animator& Spawn(engine::World& world, const AppearanceCatalog& catalog, const Person& person,
                        glm::vec3 position, float yaw) {
    const AppearanceConfig* look = catalog.Find(person.appearance);
    const AppearanceConfig* looks[] = {look};
    auto& root = world.CreateGameObject(std::string("Showcase ") + person.appearance);
    root.GetTransform().SetPositionAndRotation(position, engine::Euler(0, yaw, 0));
    engine::GameObject& body = BuildHumanoidBody(world, &root.GetTransform(), person.role, looks);
    auto& animator = *body.GetComponent<engine::Animator>();
    // The pose sits on the body next to the animator, so a caller can reach it through the
    // returned animator's GetComponent.
    body.AddComponent<ShowcasePose>(animator, person.action);
    return animator;
}

}  // namespace

void BuildVisualsShowcase(engine::World& world, const std::filesystem::path& contentDir) {
    auto catalog = std::make_shared<const AppearanceCatalog>(AppearanceCatalog::Load(contentDir));
    world.CreateGameObject("Showcase Content").AddComponent<ShowcaseContent>(catalog);

    auto& ground = world.CreateGameObject("Ground");
    ground
        .AddComponent<engine::MeshRenderer>(engine::MeshKind::Plane, engine::Color::FromBytes(120, 122, 118))
        .SetOffset({0, 0, -3}, glm::quat(1, 0, 0, 0), {4.0f, 1.0f, 2.5f});

    // People standing in a row facing the camera, a little turned so arms and legs read; the
    // fallen ones lie in front of them.
    int standing = 0, fallen = 0;
    // Counted first, because centring a row needs its full length: here 8 stand and 3 lie.
    for (const Person& person : kRow) {
        const bool down = person.action == Action::DeathBackward || person.action == Action::DeathForward ||
                          person.action == Action::Lying;
        (down ? fallen : standing)++;
    }
    int standingIndex = 0, fallenIndex = 0;
    for (const Person& person : kRow) {
        // Must sort people exactly as the counting loop does, or the rows drift off centre.
        const bool down = person.action == Action::DeathBackward || person.action == Action::DeathForward ||
                          person.action == Action::Lying;
        if (down) {
            // With 3 fallen, the indices 0, 1 and 2 give x = -2.6, 0 and 2.6.
            const float x = (static_cast<float>(fallenIndex++) - (fallen - 1) * 0.5f) * 2.6f;
            Spawn(world, *catalog, person, {x, 0, 2.0f}, 90.0f);
        } else {
            // With 8 standing, x runs from (0 - 3.5) * 1.55 = -5.425 to 5.425.
            const float x = (static_cast<float>(standingIndex++) - (standing - 1) * 0.5f) * 1.55f;
            Spawn(world, *catalog, person, {x, 0, 0}, -25.0f);
        }
    }

    // Cars side-on behind them, their left sides to the camera.
    const CarBodyLook cars[] = {{CarBodyKind::Sedan, engine::Color::FromBytes(200, 40, 35)},
                                {CarBodyKind::PoliceCar, {}},
                                {CarBodyKind::Van, engine::Color::FromBytes(235, 235, 225)},
                                {CarBodyKind::Pickup, engine::Color::FromBytes(40, 110, 190)}};
    // Spaced 5.8 apart, in the order of cars. The bodies keep those indices: 0 sedan, 1 police
    // car, 2 van, 3 pickup.
    const float carX[] = {-8.4f, -2.6f, 3.2f, 9.0f};
    CarBodyVisuals* bodies[4] = {};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& car = BuildCarBody(world, nullptr, cars[i]);
        car.GetTransform().SetPositionAndRotation({carX[i], 0, -6.0f}, engine::Euler(0, 90, 0));
        bodies[i] = car.GetComponent<CarBodyVisuals>();
    }
    // The police car is left out here, as the officer's pose writes its door every frame.
    bodies[0]->SetDoorOpen(0, 1.0f);
    bodies[0]->SetDoorOpen(2, 0.5f);
    bodies[2]->SetDoorOpen(0, 0.8f);
    bodies[3]->SetDamaged(CarBodyPart::Hood, true);
    bodies[3]->SetDamaged(CarBodyPart::FrontBumper, true);
    bodies[3]->SetWheelPose(25.0f, 0.0f);

    // An officer climbing into the police car: the door follows the animation's curve.
    const Person officer{"police_officer", HumanoidRole::Police, Action::EnterCar};
    const CarBodyVisuals::Door* door = bodies[1]->FindDoor(CarDoorSide::FrontLeft);
    // Read only after the car has been placed, since the officer's spot is an offset from this
    // hinge and follows it if the car is moved.
    const glm::vec3 hinge = door->hinge->Position();
    engine::Animator& climber = Spawn(world, *catalog, officer, hinge + glm::vec3(-0.9f, 0, 0.75f), 180.0f);
    // The pose takes a door number, while his position came from FrontLeft; both have to mean the
    // same door, or he climbs in beside one that stays shut.
    climber.GetComponent<ShowcasePose>()->DriveDoor(*bodies[1], 0);

    auto& eye = world.CreateGameObject("Main Camera");
    const glm::vec3 from{0, 5.0f, 8.5f};
    const glm::vec3 at{0, 0.4f, -3.0f};
    eye.GetTransform().SetPositionAndRotation(from, engine::LookRotation(at - from));
    eye.AddComponent<engine::Camera>().SetFieldOfView(50.0f);
}

}  // namespace game
