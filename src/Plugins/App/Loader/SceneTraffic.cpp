/*
 * Turns the city's vehicle points into traffic in three passes: it gathers the points that lie on
 * a district's ring and keep clear of the start and the parked cars, sorts them by distance from
 * the start, and walks that list keeping spots far enough from those already kept. Each kept spot
 * then gets a car and a driver at the entry point of its driver seat. When too few points qualify,
 * fewer cars are placed and nothing is thrown.
 */
#include "Plugins/App/Loader/SceneTraffic.h"

#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/City/CityDistricts.h"
#include "Plugins/App/City/Generation/CityModel.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/ScenePeople.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>
#include <string>

namespace game {
namespace {

// A lane point counts as on a ring when it lies this close to one of its legs, facing along it.
constexpr float kOnRingDistance = 1.0f;
// Compared with the cosine between two directions: 0.9 allows about 26 degrees of difference and
// turns down a lane running the other way, whose cosine is near -1.
constexpr float kOnRingHeading = 0.9f;
// Clear of the cars parked for the player, and of the start, so the first minutes there are calm.
constexpr float kClearOfParked = 12.0f;
constexpr float kClearOfStart = 70.0f;
// Spread along the rings rather than nose to tail.
constexpr float kApart = 25.0f;

// The district whose ring runs through the point the way it faces.
std::optional<std::size_t> RingDistrictOf(const CityModel& city, const CityPoint& point) {
    const glm::vec3 heading = engine::Euler(0, point.Yaw, 0) * engine::kForward;
    for (std::size_t d = 0; d < city.Districts.size(); ++d) {
        const std::vector<glm::vec3>& ring = city.Districts[d].TrafficRing;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const glm::vec3 from = ring[i];
            // The modulo closes the ring: with four corners, the leg from corner 3 leads back to
            // corner 0.
            const glm::vec3 leg = ring[(i + 1) % ring.size()] - from;
            const float length = glm::length(leg);
            // Two equal corners in a row would divide by zero below. A ring of one point also
            // stops here, since its only leg leads to itself.
            if (length <= 0.0f) continue;
            const glm::vec3 along = leg / length;
            // How far along the leg the point's projection falls. On a leg of length 40, 15 is
            // beside it, while -2 and 43 lie past its ends and are skipped.
            const float t = glm::dot(point.Position - from, along);
            if (t < 0.0f || t > length) continue;
            const glm::vec3 closest = from + along * t;
            if (glm::distance(closest, point.Position) <= kOnRingDistance &&
                glm::dot(along, heading) >= kOnRingHeading)
                return d;
        }
    }
    return std::nullopt;
}

// The returned reference points into content.cars, so it holds only while that list is left
// unchanged.
const CarSettings& TrafficCarKind(const GameContent& content, const std::string& name) {
    for (const CarSettings& car : content.cars)
        if (car.name == name) return car;
    throw engine::ContentError((content.contentDir / BehaviourContent::kPeopleFile).string(),
                               "Traffic.CarKinds", "no car named '" + name + "'");
}

// Cars learn their seats when awake, which a scene being built is not yet.
const CarSit* DriverSeatOf(const Car& car) {
    std::vector<CarSit*> seats;
    car.GetGameObject().GetComponentsInChildren(seats);
    for (const CarSit* seat : seats)
        if (seat->Type() == CarSitType::Driver) return seat;
    return nullptr;
}

}  // namespace

SceneTraffic PlaceTraffic(engine::World& world, GameContent& content, const CityModel& city, glm::vec3 start,
                          std::span<Car* const> parked) {
    const TrafficDefinition& traffic = content.behaviours->Traffic();
    SceneTraffic placed;
    // Content without traffic leaves before its car kinds are looked at, so that list may then be
    // empty; the modulo further down needs at least one kind.
    if (traffic.carsInScene == 0) return placed;
    struct Spot {
        const CityPoint* point;
        std::size_t district;
    };
    std::vector<Spot> spots;
    for (const CityPoint& point : city.Points) {
        if (point.Kind != CityPointKind::Vehicle) continue;
        const bool nearParked = std::any_of(parked.begin(), parked.end(), [&](const Car* car) {
            return glm::distance(car->GetTransform().Position(), point.Position) < kClearOfParked;
        });
        if (nearParked || glm::distance(point.Position, start) < kClearOfStart) continue;
        if (const auto district = RingDistrictOf(city, point)) spots.push_back({&point, *district});
    }
    // Stable, so points equally far from the start keep the city's order and the same city gives
    // the same choice.
    std::stable_sort(spots.begin(), spots.end(), [start](const Spot& a, const Spot& b) {
        return glm::distance(a.point->Position, start) < glm::distance(b.point->Position, start);
    });
    std::vector<Spot> chosen;
    for (const Spot& spot : spots) {
        if (chosen.size() == static_cast<std::size_t>(traffic.carsInScene)) break;
        // With spots in a line at 70, 80 and 96 from the start, 70 is kept, 80 is dropped for
        // being 10 away from it, and 96 is kept at 26 away. Dropped spots crowd nobody.
        const bool crowded = std::any_of(chosen.begin(), chosen.end(), [&](const Spot& other) {
            return glm::distance(other.point->Position, spot.point->Position) < kApart;
        });
        if (!crowded) chosen.push_back(spot);
    }

    const CityDistricts districts = CityDistricts::Of(world);
    for (const Spot& spot : chosen) {
        // The car is added to the list only at the end of the loop, so the size is the index of
        // the one being made. With three kinds, cars 0 to 4 take kinds 0, 1, 2, 0, 1.
        const CarSettings& kind =
            TrafficCarKind(content, traffic.carKinds[placed.cars.size() % traffic.carKinds.size()]);
        const glm::quat heading = engine::Euler(0, spot.point->Yaw, 0);
        engine::GameObject& carObject = world.Instantiate(kind.name);
        carObject.GetTransform().SetPositionAndRotation(spot.point->Position, heading);
        carObject.SetName("Traffic " + std::to_string(placed.cars.size()));
        Car& car = *carObject.GetComponent<Car>();
        const CarSit* seat = DriverSeatOf(car);
        if (seat == nullptr) throw engine::InvalidOperationException("No driver sit is available.");
        const std::string& districtName = city.Districts[spot.district].Name;
        // Both lists grow once per pass, so drivers[i] belongs to cars[i] and their names carry
        // the same number.
        placed.drivers.push_back(&PlacePersonWithBehaviour(world, content, districts.Named(districtName),
                                                           traffic.drivers, seat->GetEntryPoint(), heading,
                                                           "Driver " + std::to_string(placed.cars.size())));
        placed.cars.push_back(&car);
    }
    return placed;
}

}  // namespace game
