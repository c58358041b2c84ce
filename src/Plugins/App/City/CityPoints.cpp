/*
 * Places the city model's points in the scene as game objects, each carrying a marker component
 * whose type tells the kind of point. The builder walks the points once, creates a group object
 * when a kind first turns up, and attaches the marker through a switch that turns the runtime kind
 * into a compile-time type.
 */
#include "Plugins/App/City/CityPoints.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"

#include <array>
#include <string>

namespace game {

namespace {

// Indexed by the numeric value of CityPointKind, so the order here has to follow the enum; the
// array's size also sets how many groups and counters the builder keeps.
constexpr std::array<const char*, 6> kKindNames = {"Person",  "Vehicle", "Police",
                                                   "Mission", "Pickup",  "Start"};

void AddMarker(engine::GameObject& object, const CityPoint& point) {
    switch (point.Kind) {
        case CityPointKind::Person:
            object.AddComponent<PersonPoint>(point.District);
            return;
        case CityPointKind::Vehicle:
            object.AddComponent<VehiclePoint>(point.District);
            return;
        case CityPointKind::Police:
            object.AddComponent<PolicePoint>(point.District);
            return;
        case CityPointKind::Mission:
            object.AddComponent<MissionPoint>(point.District);
            return;
        case CityPointKind::Pickup:
            object.AddComponent<PickupPoint>(point.District);
            return;
        case CityPointKind::PlayerStart:
            object.AddComponent<StartPoint>(point.District);
            return;
    }
}

}  // namespace

engine::GameObject& BuildCityPoints(engine::World& world, const CityModel& city) {
    engine::GameObject& root = world.CreateGameObject("City Points");
    std::array<engine::GameObject*, kKindNames.size()> groups{};
    std::array<int, kKindNames.size()> counts{};
    for (const CityPoint& point : city.Points) {
        const auto kind = static_cast<std::size_t>(point.Kind);
        // at() throws for a kind beyond the table, which protects the unchecked indexing of groups
        // and counts below.
        const std::string name = kKindNames.at(kind);
        // A kind without points gets no group object.
        if (!groups[kind]) groups[kind] = &world.CreateGameObject(name + " Points", &root.GetTransform());
        // Each kind counts from zero on its own, so the numbers follow the order within the kind,
        // not the index in city.Points.
        engine::GameObject& object = world.CreateGameObject(name + " Point " + std::to_string(counts[kind]++),
                                                            &groups[kind]->GetTransform());
        object.GetTransform().SetPositionAndRotation(point.Position, engine::Euler(0, point.Yaw, 0));
        AddMarker(object, point);
    }
    return root;
}

}  // namespace game
