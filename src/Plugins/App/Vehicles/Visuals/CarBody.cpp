/*
 * Assembles the drawn model of a car from boxes and cylinders. ShapeOf gives the measurements for
 * the kind of body, and BuildCarBody places the pieces from them through CarWriter, which creates
 * the objects. Swappable parts, door hinges and wheels are registered with the CarBodyVisuals on
 * the returned root, where CarTemplate looks them up. In the local space x runs to the right and z
 * forwards, and y = 0 is the height at which the tyres touch the ground.
 */
#include "Plugins/App/Vehicles/Visuals/CarBody.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Plugins/App/Vehicles/Visuals/CarBodyVisuals.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::Material;
using engine::MeshKind;

const Color kGlass = Color::FromBytes(40, 55, 70);
const Color kTrim = Color::FromBytes(45, 45, 48);
const Color kTyre = Color::FromBytes(25, 25, 25);
const Color kHub = Color::FromBytes(170, 170, 175);
const Color kHeadlight = Color::FromBytes(255, 245, 200);
const Color kTaillight = Color::FromBytes(200, 20, 20);

Color Darker(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Sizes of one kind of body, metres. The cabin sits on the body; doors hang on its sides.
struct Shape {
    float length = 4.4f;
    float width = 1.8f;
    float bodyTop = 0.95f;  // height of the waist line
    float cabinLength = 2.2f;
    float cabinHeight = 0.55f;
    float cabinCentreZ = -0.2f;
    float hoodLength = 1.2f;
    float trunkLength = 0.8f;
    float wheelBase = 2.7f;
    float wheelRadius = 0.34f;
    bool rearDoors = true;
    bool openBed = false;  // pickups carry an open load bed instead of a boot lid
};

// The defaults of Shape are the sedan, which the police car shares. The other kinds overwrite
// them, so changing a default can also alter a van or pickup in fields they leave alone.
Shape ShapeOf(CarBodyKind kind) {
    Shape shape;
    switch (kind) {
        case CarBodyKind::Sedan:
        case CarBodyKind::PoliceCar:
            break;
        case CarBodyKind::Van:
            shape.length = 4.8f;
            shape.width = 1.95f;
            shape.bodyTop = 1.15f;
            shape.cabinLength = 3.9f;
            shape.cabinHeight = 0.95f;
            shape.cabinCentreZ = -0.4f;
            shape.hoodLength = 0.45f;
            shape.trunkLength = 0.0f;
            shape.wheelBase = 3.0f;
            shape.wheelRadius = 0.36f;
            shape.rearDoors = false;
            break;
        case CarBodyKind::Pickup:
            shape.length = 5.0f;
            shape.width = 1.9f;
            shape.bodyTop = 1.05f;
            shape.cabinLength = 1.6f;
            shape.cabinHeight = 0.65f;
            shape.cabinCentreZ = 0.3f;
            shape.hoodLength = 1.3f;
            shape.trunkLength = 0.0f;
            shape.wheelBase = 3.1f;
            shape.wheelRadius = 0.38f;
            shape.rearDoors = false;
            shape.openBed = true;
            break;
    }
    return shape;
}

// Keeps plain references to the world and the root, so it must not outlive either; BuildCarBody
// uses it as a local.
class CarWriter {
public:
    CarWriter(engine::World& world, engine::Transform& root) : _world(world), _root(root) {}

    // Makes an empty node whose origin is the pivot for what is drawn on it. Without a parent it
    // goes under the root.
    engine::GameObject& Object(const std::string& name, glm::vec3 position,
                               engine::Transform* parent = nullptr) {
        auto& object = _world.CreateGameObject(name, parent ? parent : &_root);
        object.GetTransform().SetLocalPosition(position);
        return object;
    }

    // Gives the box or cylinder a child object of its own, so one node can carry several. Place,
    // turn and size go into the renderer's offset, which leaves the node's transform free for
    // swinging a door or rolling a wheel.
    engine::MeshRenderer& Shape(engine::GameObject& on, MeshKind mesh, Color color, glm::vec3 position,
                                glm::vec3 size, Material material = Material::Matte,
                                glm::quat rotation = glm::quat(1, 0, 0, 0)) {
        auto& object = _world.CreateGameObject(on.Name() + " shape", &on.GetTransform());
        auto& renderer = object.AddComponent<engine::MeshRenderer>(mesh, color, material);
        renderer.SetOffset(position, rotation, size);
        return renderer;
    }

    // An intact and a battered box for a swappable part.
    void Part(CarBodyVisuals& visuals, CarBodyPart part, const std::string& name, Color color,
              glm::vec3 position, glm::vec3 size, glm::vec3 dent) {
        auto& intact = Object(name, position);
        Shape(intact, MeshKind::Box, color, {}, size, Material::Glossy);
        auto& damaged = Object(name + " damaged", position);
        // The battered twin is 4 percent narrower, 10 percent shorter and 0.03 lower than the
        // intact box, and dent tilts it by angles in degrees.
        Shape(damaged, MeshKind::Box, Darker(color, 0.55f), {0, -0.03f, 0},
              size * glm::vec3(0.96f, 1.0f, 0.9f), Material::Matte, engine::Euler(dent));
        visuals.SetPart(part, intact, damaged);
    }

private:
    engine::World& _world;
    engine::Transform& _root;
};

}  // namespace

engine::GameObject& BuildCarBody(engine::World& world, engine::Transform* parent, const CarBodyLook& look) {
    const Shape s = ShapeOf(look.kind);
    const bool police = look.kind == CarBodyKind::PoliceCar;
    // A police car has fixed colours, so the paint in its look has no effect. The darker second
    // colour goes to the lower body box only.
    const Color paint = police ? Color::FromBytes(235, 235, 240) : look.paint;
    const Color lower = police ? Color::FromBytes(25, 30, 45) : paint;

    auto& car = world.CreateGameObject("CarBody", parent);
    auto& visuals = car.AddComponent<CarBodyVisuals>();
    CarWriter w(world, car.GetTransform());
    const float halfLength = s.length * 0.5f;
    const float halfWidth = s.width * 0.5f;
    const float sill = s.wheelRadius * 0.9f;

    // The lower body, its lights and trim.
    auto& body = w.Object("Body", {});
    // Centred halfway between sill and waist line: on a sedan the sill is 0.34 * 0.9 = 0.306, so
    // the box fills heights 0.306 to 0.95. Being 0.3 shorter than the car, it leaves 0.15 at each
    // end.
    w.Shape(body, MeshKind::Box, lower, {0, (sill + s.bodyTop) * 0.5f, 0},
            {s.width - 0.04f, s.bodyTop - sill, s.length - 0.3f}, Material::Glossy);
    for (float side : {-1.0f, 1.0f}) {
        // The body box ends 0.15 short of the car's end and the lamp is centred 0.14 short of it,
        // so a lamp 0.04 thick sticks out by 0.03 and stays visible.
        w.Shape(body, MeshKind::Box, kHeadlight,
                {side * halfWidth * 0.65f, s.bodyTop - 0.18f, halfLength - 0.14f}, {0.3f, 0.12f, 0.04f},
                Material::Emissive);
        w.Shape(body, MeshKind::Box, kTaillight,
                {side * halfWidth * 0.7f, s.bodyTop - 0.15f, -halfLength + 0.14f}, {0.25f, 0.14f, 0.04f},
                Material::Emissive);
    }

    // Cabin: glass under a roof.
    auto& cabin = w.Object("Cabin", {0, s.bodyTop, s.cabinCentreZ});
    // Lowered by 0.03 so that the glass dips into the body and leaves no gap at the waist line.
    w.Shape(cabin, MeshKind::Box, kGlass, {0, s.cabinHeight * 0.5f - 0.03f, 0},
            {s.width - 0.2f, s.cabinHeight, s.cabinLength}, Material::Glossy);
    w.Part(visuals, CarBodyPart::Roof, "Roof", paint, {0, s.bodyTop + s.cabinHeight, s.cabinCentreZ},
           {s.width - 0.16f, 0.07f, s.cabinLength - 0.15f}, {4, 0, -3});
    if (police) {
        auto& bar = w.Object("Light bar", {0, s.bodyTop + s.cabinHeight + 0.1f, s.cabinCentreZ});
        w.Shape(bar, MeshKind::Box, Color::FromBytes(230, 30, 30), {-0.3f, 0, 0}, {0.55f, 0.12f, 0.25f},
                Material::Emissive);
        w.Shape(bar, MeshKind::Box, Color::FromBytes(40, 80, 255), {0.3f, 0, 0}, {0.55f, 0.12f, 0.25f},
                Material::Emissive);
    }

    // Hood, boot and bumpers can be swapped for battered ones.
    const float hoodZ = halfLength - 0.15f - s.hoodLength * 0.5f;
    // The front edge is flush with the body box. On a sedan the centre is 2.2 - 0.15 - 0.6 = 1.45,
    // so the hood runs from 0.85 to 2.05.
    w.Part(visuals, CarBodyPart::Hood, "Hood", paint, {0, s.bodyTop + 0.02f, hoodZ},
           {s.width - 0.12f, 0.06f, s.hoodLength}, {-12, 0, 4});
    // Vans and pickups have a length of 0 and get no lid here. The pickup fills the Trunk slot
    // with its tailgate further down; a van leaves it unset.
    if (s.trunkLength > 0.0f)
        w.Part(visuals, CarBodyPart::Trunk, "Trunk", paint,
               {0, s.bodyTop + 0.02f, -halfLength + 0.15f + s.trunkLength * 0.5f},
               {s.width - 0.12f, 0.06f, s.trunkLength}, {10, 0, -3});
    w.Part(visuals, CarBodyPart::FrontBumper, "Front bumper", kTrim, {0, sill + 0.1f, halfLength - 0.08f},
           {s.width + 0.02f, 0.22f, 0.2f}, {0, 12, 8});
    w.Part(visuals, CarBodyPart::RearBumper, "Rear bumper", kTrim, {0, sill + 0.1f, -halfLength + 0.08f},
           {s.width + 0.02f, 0.22f, 0.2f}, {0, -10, -8});
    if (s.openBed) {
        // The bed runs from the back of the cabin to the end of the body box. On the pickup it
        // starts at 0.3 - 0.8 = -0.5 and is -0.5 + 2.5 - 0.15 = 1.85 long, so it ends at -2.35.
        const float bedStart = s.cabinCentreZ - s.cabinLength * 0.5f;
        const float bedLength = bedStart + halfLength - 0.15f;
        auto& bed = w.Object("Bed", {0, s.bodyTop, bedStart - bedLength * 0.5f});
        for (float side : {-1.0f, 1.0f})
            w.Shape(bed, MeshKind::Box, paint, {side * (halfWidth - 0.06f), 0.22f, 0},
                    {0.08f, 0.44f, bedLength}, Material::Glossy);
        w.Part(visuals, CarBodyPart::Trunk, "Tailgate", paint, {0, s.bodyTop + 0.22f, -halfLength + 0.2f},
               {s.width - 0.1f, 0.44f, 0.08f}, {25, 0, 0});
    }

    // Doors hang on hinges at their front edges and swing outward.
    const float frontDoorLength = s.rearDoors ? 1.1f : 1.25f;
    // The hinge lies at the front of the cabin, moved 0.05 further forward on four-door bodies:
    // -0.2 + 1.1 + 0.05 = 0.95 on a sedan, and 1.55 on a van without the extra.
    const float frontHingeZ =
        s.cabinCentreZ + s.cabinLength * 0.5f + (s.openBed || !s.rearDoors ? 0.0f : 0.05f);
    auto addDoor = [&](CarDoorSide side, float hingeZ, float length) {
        const bool left = side == CarDoorSide::FrontLeft || side == CarDoorSide::RearLeft;
        const float x = (left ? -1.0f : 1.0f) * (halfWidth - 0.01f);
        auto& hinge = w.Object(std::string("Door ") + std::to_string(static_cast<int>(side)), {x, 0, hingeZ});
        const float height = s.bodyTop - sill - 0.04f;
        // Shifted back by half its length, so the front edge lies at the hinge's origin and
        // turning the hinge swings the leaf instead of spinning it about its middle. The 0.04
        // taken off height and length leaves narrow gaps around it.
        w.Shape(hinge, MeshKind::Box, police ? paint : Darker(paint, 0.96f),
                {0, sill + height * 0.5f + 0.02f, -length * 0.5f}, {0.06f, height, length - 0.04f},
                Material::Glossy);
        w.Shape(hinge, MeshKind::Box, kTrim, {left ? -0.04f : 0.04f, s.bodyTop - 0.2f, -0.25f},
                {0.03f, 0.04f, 0.16f});
        visuals.AddDoor(side, hinge.GetTransform());
    };
    addDoor(CarDoorSide::FrontLeft, frontHingeZ, frontDoorLength);
    addDoor(CarDoorSide::FrontRight, frontHingeZ, frontDoorLength);
    if (s.rearDoors) {
        // The rear hinge sits where the front door ends: 0.95 - 1.1 = -0.15 on a sedan.
        addDoor(CarDoorSide::RearLeft, frontHingeZ - frontDoorLength, 1.0f);
        addDoor(CarDoorSide::RearRight, frontHingeZ - frontDoorLength, 1.0f);
    }

    // Wheels roll about their own X axis; the cylinder stands on Y, so it is laid on its side.
    const glm::quat axle = engine::Euler(0, 0, 90);
    for (float z : {1.0f, -1.0f}) {
        for (float side : {-1.0f, 1.0f}) {
            auto& wheel = w.Object(z > 0 ? "Front wheel" : "Rear wheel",
                                   {side * (halfWidth - 0.14f), s.wheelRadius, z * s.wheelBase * 0.5f});
            const float d = s.wheelRadius * 2.0f;
            // The turn that lays the cylinder down belongs to the shape, not to the wheel object,
            // whose own X axis stays the rolling axis.
            w.Shape(wheel, MeshKind::Cylinder, kTyre, {}, {d, 0.12f, d}, Material::Matte, axle);
            // Slightly thicker than the tyre and moved 0.01 outward, so the hub shows on the outer
            // side instead of being hidden inside.
            w.Shape(wheel, MeshKind::Cylinder, kHub, {side * 0.01f, 0, 0}, {d * 0.55f, 0.125f, d * 0.55f},
                    Material::Glossy, axle);
            visuals.AddWheel(wheel.GetTransform(), z > 0);
        }
    }
    return car;
}

}  // namespace game
