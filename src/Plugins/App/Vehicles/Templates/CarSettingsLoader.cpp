/*
 * Turns the JSON description of a car into CarSettings. Parsing a text, loading a file and loading
 * a folder all end in ReadCarSettings, which reads the top-level fields and hands nested objects
 * and array entries to the small readers above it. Fallbacks come from default-built structs, so
 * the default values live in the settings types alone. Numbers are checked against their limits as
 * they are read, while the rules that span seats or files are checked once those are in.
 */
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentReader.h"

#include <algorithm>

namespace game {
namespace {

using engine::Limits;

// The default-built d supplies the fallbacks, so changing a default in WheelCollider::Settings
// changes what a file without that field gets. The layer mask is not read from content:
// CarTemplate sets it during the build, as it does for PreHit.
engine::WheelCollider::Settings ReadWheel(engine::ContentReader& r) {
    const engine::WheelCollider::Settings d;
    engine::WheelCollider::Settings s;
    s.radius = r.Float("Radius", d.radius, Limits::Between(0.05, 3));
    s.suspensionDistance = r.Float("SuspensionDistance", d.suspensionDistance, Limits::Between(0.01, 3));
    s.spring = r.Float("Spring", d.spring, Limits::AtLeast(0));
    s.damper = r.Float("Damper", d.damper, Limits::AtLeast(0));
    s.forwardGrip = r.Float("ForwardGrip", d.forwardGrip, Limits::Between(0, 10));
    s.sidewaysGrip = r.Float("SidewaysGrip", d.sidewaysGrip, Limits::Between(0, 10));
    s.sideSlipResponse = r.Float("SideSlipResponse", d.sideSlipResponse, Limits::Between(0, 1));
    return s;
}

Car::Settings ReadDrive(engine::ContentReader& r) {
    const Car::Settings d;
    Car::Settings s;
    s.motorTorque = r.Float("MotorTorque", d.motorTorque, Limits::AtLeast(0));
    s.brakeTorque = r.Float("BrakeTorque", d.brakeTorque, Limits::AtLeast(0));
    s.maxSteerAngle = r.Float("MaxSteerAngle", d.maxSteerAngle, Limits::Between(0.1, 89));
    s.steerAngularSpeed = r.Float("SteerAngularSpeed", d.steerAngularSpeed, Limits::Between(0, 3600));
    s.type = r.Int("Type", d.type, Limits::Between(0, 15));
    return s;
}

CarSeatSettings ReadSeat(engine::ContentReader& r) {
    const CarSeatSettings d;
    CarSeatSettings s;
    // Type and Position have no fallback, because later steps depend on them: the driver count
    // needs the type, and CarTemplate picks the door from the position.
    s.sit.type = r.RequiredEnum<CarSitType>(
        "Type", {{"Driver", CarSitType::Driver}, {"Passenger", CarSitType::Passenger}});
    s.position = r.RequiredVec3("Position", Limits::Between(-10, 10));
    s.sit.entryDistance = r.Float("EntryDistance", d.sit.entryDistance, Limits::Between(0, 20));
    s.sit.exitDistance = r.Float("ExitDistance", d.sit.exitDistance, Limits::Between(0, 20));
    s.sit.blockCheckBoxSize = r.Vec3("BlockCheckBoxSize", d.sit.blockCheckBoxSize, Limits::Between(0, 20));
    s.sit.blockCheckBoxOffset = r.Vec3("BlockCheckBoxOffset", d.sit.blockCheckBoxOffset, Limits::Between(-10, 10));
    return s;
}

CarPartSettings ReadPart(engine::ContentReader& r) {
    const CarPartSettings d;
    CarPartSettings s;
    s.name = r.RequiredString("Name");
    s.center = r.RequiredVec3("Center", Limits::Between(-20, 20));
    // The lower limit is above zero on purpose: CarTemplate uses this as the size of a collision
    // box, which must not be flat.
    s.size = r.RequiredVec3("Size", Limits::Between(0.05, 20));
    s.maxDurability = r.Float("MaxDurability", d.maxDurability, Limits::AtLeast(0.001));
    // Without Look the optional stays empty, and CarTemplate then builds a part that has
    // durability but swaps no drawn piece.
    if (r.Has("Look")) {
        s.look = r.RequiredEnum<CarBodyPart>("Look", {{"Hood", CarBodyPart::Hood},
                                                      {"FrontBumper", CarBodyPart::FrontBumper},
                                                      {"RearBumper", CarBodyPart::RearBumper},
                                                      {"Roof", CarBodyPart::Roof},
                                                      {"Trunk", CarBodyPart::Trunk}});
    }
    return s;
}

CharacterCarPreHitLay::Settings ReadPreHit(engine::ContentReader& r) {
    const CharacterCarPreHitLay::Settings d;
    CharacterCarPreHitLay::Settings s;
    s.minSpeed = r.Float("MinSpeed", d.minSpeed, Limits::Between(0, 200));
    s.layDuration = r.Float("LayDuration", d.layDuration, Limits::Between(0, 60));
    s.boxSize = r.Vec3("BoxSize", d.boxSize, Limits::Between(0, 20));
    s.lookaheadTime = r.Float("LookaheadTime", d.lookaheadTime, Limits::Between(0, 10));
    s.damageOverSpeed = r.Float("DamageOverSpeed", d.damageOverSpeed, Limits::AtLeast(0));
    return s;
}

}  // namespace

CarSettings ReadCarSettings(engine::ContentReader& r) {
    const CarSettings d;
    CarSettings c;
    c.name = r.RequiredString("Name");
    c.look.kind = r.Enum("Look", d.look.kind,
                         {{"Sedan", CarBodyKind::Sedan},
                          {"PoliceCar", CarBodyKind::PoliceCar},
                          {"Van", CarBodyKind::Van},
                          {"Pickup", CarBodyKind::Pickup}});
    if (r.Has("Paint")) {
        const std::vector<std::int32_t> rgb =
            r.IntArray("Paint", engine::CountLimits::Exactly(3), Limits::Between(0, 255));
        // The count limit makes the three indexes valid, and the range of 0 to 255 lets the casts
        // to a byte keep their value.
        c.look.paint =
            engine::Color::FromBytes(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                     static_cast<std::uint8_t>(rgb[2]));
    }
    c.mass = r.Float("Mass", d.mass, Limits::Between(50, 100000));
    c.centerOfMass = r.Vec3("CenterOfMass", d.centerOfMass, Limits::Between(-10, 10));
    c.maxHealth = r.Float("MaxHealth", d.maxHealth, Limits::AtLeast(0.001));
    c.targetWeight = r.Float("TargetWeight", d.targetWeight, Limits::AtLeast(0));
    // An absent object leaves the default-built settings in place, the same result as an empty
    // one, since ReadDrive falls back to those defaults field by field.
    if (r.Has("Drive")) c.drive = r.Object("Drive", ReadDrive);
    c.frontWheelDrive = r.Bool("FrontWheelDrive", d.frontWheelDrive);
    if (r.Has("Wheel")) c.wheel = r.Object("Wheel", ReadWheel);
    c.wheelBase = r.Float("WheelBase", d.wheelBase, Limits::Between(0.5, 20));
    c.wheelTrack = r.Float("WheelTrack", d.wheelTrack, Limits::Between(0.5, 10));
    c.doorOpenAngle = r.Float("DoorOpenAngle", d.doorOpenAngle, Limits::Between(0, 120));
    c.seats = r.Array("Seats", ReadSeat, engine::CountLimits::AtLeast(1));
    c.parts = r.Array("Parts", ReadPart, engine::CountLimits::AtLeast(1));
    c.damageCoefficient = r.Float("DamageCoefficient", d.damageCoefficient, Limits::Between(0, 1000));
    c.hitMinSpeed = r.Float("HitMinSpeed", d.hitMinSpeed, Limits::Between(0, 200));
    c.brokenDamagePerSecond = r.Float("BrokenDamagePerSecond", d.brokenDamagePerSecond, Limits::AtLeast(0));
    c.destroyedPartDamageFilter = r.Enum("DestroyedPartDamageFilter", d.destroyedPartDamageFilter,
                                         {{"None", DamageType::None},
                                          {"Explosion", DamageType::Explosion},
                                          {"Car", DamageType::Car},
                                          {"Gun", DamageType::Gun}});
    c.destroyedPartDamage = r.Float("DestroyedPartDamage", d.destroyedPartDamage, Limits::AtLeast(0));
    if (r.Has("PreHit")) c.preHit = r.Object("PreHit", ReadPreHit);
    // Needs the complete array, as the rule spans its entries: one Driver and two Passengers count
    // 1 and pass, while no Driver (0) or two Drivers (2) are reported against Seats.
    const auto drivers = std::count_if(c.seats.begin(), c.seats.end(), [](const CarSeatSettings& s) {
        return s.sit.type == CarSitType::Driver;
    });
    if (drivers != 1) r.Fail("Seats", "must hold exactly one Driver seat");
    return c;
}

CarSettings ParseCarSettings(std::string_view json, std::string displayName) {
    return engine::ContentDocument::Parse(json, std::move(displayName)).Read(ReadCarSettings);
}

CarSettings LoadCarSettings(const std::filesystem::path& file) {
    return engine::ContentDocument::Load(file, file.string()).Read(ReadCarSettings);
}

// Looks at the folder itself, not at its subfolders. Nothing here catches errors, so one bad file
// fails the whole call. An empty folder gives an empty list, and a missing one makes
// directory_iterator throw.
std::vector<CarSettings> LoadAllCarSettings(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The comparison is case-sensitive: a file ending in .JSON is passed over.
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no specified order. Sorting keeps the result stable, and also which
    // of two clashing files gets the blame.
    std::sort(files.begin(), files.end());
    std::vector<CarSettings> cars;
    cars.reserve(files.size());
    // cars[i] comes from files[i], which lets the duplicate check name both files. If a.json and
    // b.json both hold a car called Van, i = 1 meets j = 0 and the error is raised for b.json,
    // citing a.json.
    for (std::size_t i = 0; i < files.size(); ++i) {
        cars.push_back(LoadCarSettings(files[i]));
        // Templates are registered by name: a second car of that name would replace the first.
        for (std::size_t j = 0; j < i; ++j)
            if (cars[j].name == cars[i].name)
                throw engine::ContentError(files[i].string(), "Name",
                                           "duplicate car name '" + cars[i].name + "', already defined by " +
                                               files[j].string());
    }
    return cars;
}

}  // namespace game
