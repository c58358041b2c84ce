#pragma once

#include "Engine/Core/Component.h"
#include "Plugins/App/City/Generation/CityModel.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// A place the generated city set aside, kept in the scene so that spawning, police and missions
// find the points of their kind with FindObjectsOfType. The object's transform is the place.
template <CityPointKind K>
class CityPointMarker final : public engine::Component {
public:
    static constexpr CityPointKind Kind = K;

    explicit CityPointMarker(int district = 0) : _district(district) {}

    // Index of the district it lies in, as in CityModel::Districts.
    int District() const { return _district; }

private:
    int _district;
};

using PersonPoint = CityPointMarker<CityPointKind::Person>;
using VehiclePoint = CityPointMarker<CityPointKind::Vehicle>;
using PolicePoint = CityPointMarker<CityPointKind::Police>;
using MissionPoint = CityPointMarker<CityPointKind::Mission>;
using PickupPoint = CityPointMarker<CityPointKind::Pickup>;
using StartPoint = CityPointMarker<CityPointKind::PlayerStart>;

// Every point of the city as an object facing its yaw, under one "City Points" root with a group
// per kind ("Person Points" / "Person Point 0", ...), in the model's order.
engine::GameObject& BuildCityPoints(engine::World& world, const CityModel& city);

}  // namespace game
