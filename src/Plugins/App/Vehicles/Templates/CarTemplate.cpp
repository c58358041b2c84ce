/*
 * Builds a drivable car from CarSettings and registers that build as a template. Build makes the
 * root with its body, health and target, then the drawing, because the wheels, parts and doors
 * that follow look up their drawn pieces in CarBodyVisuals. The wheels in turn come before the Car
 * component, which takes them by pointer inside its axles. Parts and seats are added last, as
 * children of the root.
 */
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"

#include "Plugins/App/Characters/HealthComponent.h"
#include "Plugins/App/Characters/Target.h"
#include "Plugins/App/Factories/RegisteredObjectSet.h"
#include "Plugins/App/MoneyAndScores/Broadcast/Hittable_OnDestroyed_Broadcast.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Shared/Updates/Updater.h"
#include "Plugins/App/Vehicles/CarCollisionDamage.h"
#include "Plugins/App/Vehicles/CarHit.h"
#include "Plugins/App/Vehicles/CarPart.h"
#include "Plugins/App/Vehicles/CarPart_OnDurabilityChanged_ChangeObject.h"
#include "Plugins/App/Vehicles/Car_WhenBroken_DealDamageToPassengers.h"
#include "Plugins/App/Vehicles/Door.h"
#include "Plugins/App/Vehicles/Hit/CharacterCarPreHitLay.h"
#include "Plugins/App/Vehicles/Hittable_OnDestroyed_DealDamageToPassengers.h"
#include "Plugins/App/Vehicles/Visuals/CarBody.h"
#include "Plugins/App/Vehicles/Visuals/CarDamageEffects.h"
#include "Plugins/App/Vehicles/Wheel.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

namespace game {

// Repeats the check made in ReadCarSettings, for settings that were put together in code and did
// not pass through the loader.
void ValidateCarSeats(const CarSettings& settings) {
    const auto drivers =
        std::count_if(settings.seats.begin(), settings.seats.end(),
                      [](const CarSeatSettings& s) { return s.sit.type == CarSitType::Driver; });
    if (drivers != 1)
        throw engine::ArgumentException("settings",
                                        "The car \"" + settings.name + "\" needs exactly one driver seat.");
}

namespace {

constexpr float kGravity = 9.81f;

std::uint32_t DrivableMask() {
    return LayerBit(GameLayer::Default) | LayerBit(GameLayer::Ground) | LayerBit(GameLayer::Building) |
           LayerBit(GameLayer::Car);
}

// The drawn wheel closest to where the wheel collider sits.
engine::Transform* NearestVisualWheel(const CarBodyVisuals& visuals, const glm::vec3& localPosition) {
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < visuals.WheelCount(); ++i) {
        engine::Transform& wheel = visuals.Wheel(i);
        const glm::vec3 offset = wheel.LocalPosition() - localPosition;
        // Squared distance on the ground plane. Height is left out, since the collider's mount
        // sits above the drawn hub by the remaining spring travel, which does not tell one wheel
        // from another.
        const float distance = glm::dot(glm::vec2(offset.x, offset.z), glm::vec2(offset.x, offset.z));
        if (best == nullptr || distance < bestDistance) {
            best = &wheel;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<engine::Transform*> DoorLeaves(const CarBodyVisuals& visuals, const glm::vec3& seatPosition) {
    // The signs split the car into quarters, with x = 0 counted as right and z = 0 as front. A
    // seat at (-0.4, 0.5, 0) gets the front left door, one at (0.4, 0.5, -0.9) the rear right.
    const bool left = seatPosition.x < 0.0f;
    const bool front = seatPosition.z >= 0.0f;
    const CarDoorSide side = left ? (front ? CarDoorSide::FrontLeft : CarDoorSide::RearLeft)
                                  : (front ? CarDoorSide::FrontRight : CarDoorSide::RearRight);
    const CarBodyVisuals::Door* door = visuals.FindDoor(side);
    // Vans and pickups are drawn without rear doors, so a seat behind z = 0 can end up here. It
    // still gets a Door component, only with no leaf to swing.
    if (door == nullptr) return {};
    return {door->hinge};
}

engine::GameObject& Child(engine::World& w, const std::string& name, engine::GameObject& parent,
                          glm::vec3 at) {
    engine::GameObject& child = w.CreateGameObject(name, &parent.GetTransform());
    child.SetLayer(LayerIndex(GameLayer::Car));
    child.GetTransform().SetLocalPosition(at);
    return child;
}

engine::GameObject& Build(engine::World& w, const CarSettings& s, DangerEventBus& bus,
                          HittableDestroyedEventBus& destroyedBus) {
    engine::GameObject& root = w.CreateGameObject(s.name);
    root.SetLayer(LayerIndex(GameLayer::Car));
    // First, so the car hands its inputs to the wheels before they push in the same step.
    root.AddComponent<Updater>(&root.GetTransform());
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(s.mass);
    body.SetCenterOfMass(s.centerOfMass);
    body.SetAngularDrag(0.5f);
    body.SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    root.AddComponent<HealthComponent>().SetDefaultMaxHealth(s.maxHealth);
    auto& target = root.AddComponent<Target>(&bus);
    target.SetTeam(Team::Vehicle);
    target.SetWeight(s.targetWeight);
    root.AddComponent<Hittable_OnDestroyed_Broadcast>(TargetType::Vehicle, &destroyedBus);

    engine::GameObject& drawing = BuildCarBody(w, &root.GetTransform(), s.look);
    const CarBodyVisuals& visuals = *drawing.GetComponent<CarBodyVisuals>();

    // The mount sits where the spring holds the wheel on flat ground at rest.
    const engine::WheelCollider::Settings& wheel = s.wheel;
    // Each of the four wheels carries a quarter of the weight, so the spring settles at weight /
    // (4 * spring). For 1300 kg and a spring of 30000 that is 12753 / 120000, about 0.106. The
    // floor of 1 prevents a division by zero, as content may set the spring to 0, and the result
    // is capped at the full suspension travel.
    const float restCompression =
        std::min(s.mass * kGravity / (4.0f * std::max(wheel.spring, 1.0f)), wheel.suspensionDistance);
    // With radius 0.34, travel 0.2 and a compression of 0.106 the mount is at 0.434. The spring
    // then reaches down 0.094, which puts the hub at 0.34 and the bottom of the tyre level with
    // the car's origin.
    const float mountHeight = wheel.radius + wheel.suspensionDistance - restCompression;
    engine::WheelCollider::Settings wheelSettings = wheel;
    wheelSettings.layerMask = DrivableMask();
    std::vector<Car::Axle> axles;
    int wheelIndex = 0;
    for (const float z : {s.wheelBase * 0.5f, -s.wheelBase * 0.5f}) {
        Car::Axle axle;
        const bool front = z > 0.0f;
        axle.Steering = front;
        // True for exactly one axle: with frontWheelDrive set the front one matches, and without
        // it the rear one does, because false equals false.
        axle.Motor = front == s.frontWheelDrive;
        axle.Brakes = true;
        for (const float x : {-s.wheelTrack * 0.5f, s.wheelTrack * 0.5f}) {
            const glm::vec3 at{x, mountHeight, z};
            engine::GameObject& object = Child(w, "Wheel " + std::to_string(wheelIndex++), root, at);
            object.AddComponent<engine::WheelCollider>(wheelSettings);
            // Pairing goes by position, so the wheel base and track in the settings may differ
            // somewhat from the drawn body and still find the matching wheel.
            Wheel& wheelComponent = object.AddComponent<Wheel>(NearestVisualWheel(visuals, at));
            (x < 0.0f ? axle.LeftWheel : axle.RightWheel) = &wheelComponent;
        }
        axles.push_back(axle);
    }
    root.AddComponent<Car>(s.drive, std::move(axles));
    // A target for the aiming aid and a car the police may take.
    root.AddComponent<factories::JoinObjectSet<Car>>();
    drawing.AddComponent<CarDamageEffects>();
    root.AddComponent<CarCollisionDamage>(s.damageCoefficient);
    root.AddComponent<CarHit>(s.hitMinSpeed);
    root.AddComponent<Car_WhenBroken_DealDamageToPassengers>(s.brokenDamagePerSecond);
    CharacterCarPreHitLay::Settings preHit = s.preHit;
    preHit.layerMask = LayerBit(GameLayer::Character);
    root.AddComponent<CharacterCarPreHitLay>(preHit);

    for (const CarPartSettings& p : s.parts) {
        engine::GameObject& object = Child(w, p.name, root, p.center);
        object.AddComponent<engine::BoxCollider>().SetSize(p.size);
        object.AddComponent<CarPart>(p.maxDurability);
        object.AddComponent<Hittable_OnDestroyed_DealDamageToPassengers>(s.destroyedPartDamageFilter,
                                                                         s.destroyedPartDamage);
        if (p.look.has_value()) {
            const CarBodyVisuals::Part& look = visuals.GetPart(*p.look);
            // The look may name a piece that this kind of body is not drawn with, such as the
            // Trunk of a Van. With no intact object there is nothing to swap.
            if (look.intact != nullptr)
                object.AddComponent<CarPart_OnDurabilityChanged_ChangeObject>(look.intact, look.damaged);
        }
    }

    int seatIndex = 0;
    for (const CarSeatSettings& seat : s.seats) {
        engine::GameObject& object = Child(w, "Seat " + std::to_string(seatIndex++), root, seat.position);
        CarSit::Settings sit = seat.sit;
        sit.blockCheckMask =
            LayerBit(GameLayer::Default) | LayerBit(GameLayer::Building) | LayerBit(GameLayer::Car);
        object.AddComponent<CarSit>(sit);
        Door::Settings door;
        // Doors on opposite sides are mirror images, so they turn in opposite directions: an angle
        // of 50 becomes 50 for a left seat and -50 for a right one. The side test must agree with
        // the one in DoorLeaves.
        door.openExtraAngle = seat.position.x < 0.0f ? s.doorOpenAngle : -s.doorOpenAngle;
        object.AddComponent<Door>(DoorLeaves(visuals, seat.position), door);
    }
    return root;
}

}  // namespace

void CarTemplate::Register(engine::World& world, const CarSettings& settings, DangerEventBus& bus,
                           HittableDestroyedEventBus& destroyedBus) {
    ValidateCarSeats(settings);
    // The lambda keeps its own copy of the settings, so changes to the caller's object after this
    // call do not reach cars built later. The buses are captured by reference.
    world.Templates().Register(settings.name,
                               [settings, &bus, &destroyedBus](engine::World& w) -> engine::GameObject& {
                                   return Build(w, settings, bus, destroyedBus);
                               });
}

}  // namespace game
