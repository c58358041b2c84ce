/*
 * Turns the districts of a city model into a tree of scene objects, working through them one at a
 * time. Each gets a traffic branch with its waypoints and a walking branch with its area, and the
 * component that reads a branch is added once that branch is filled. Adding a component earlier
 * would let it see an incomplete set of children.
 */
#include "Plugins/App/City/CityBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Plugins/App/City/District.h"
#include "Plugins/App/City/TrafficSystem.h"
#include "Plugins/App/City/WalkingArea.h"

#include <string>

namespace game {

engine::GameObject& BuildCityDistricts(engine::World& world, const CityModel& city,
                                       const IOverlapQuery* obstacles) {
    engine::GameObject& root = world.CreateGameObject("City");
    for (const CityDistrict& district : city.Districts) {
        engine::GameObject& object = world.CreateGameObject(district.Name, &root.GetTransform());
        object.GetTransform().SetPosition(district.WalkingAreaCenter);

        // Children first: both components read what is below them when created.
        engine::GameObject& traffic = world.CreateGameObject("Traffic", &object.GetTransform());
        // Waypoints are created in ring order. An empty ring still gets a Traffic object with its
        // TrafficSystem, just without waypoints.
        for (std::size_t i = 0; i < district.TrafficRing.size(); ++i) {
            engine::GameObject& waypoint =
                world.CreateGameObject("Waypoint " + std::to_string(i), &traffic.GetTransform());
            waypoint.GetTransform().SetPosition(district.TrafficRing[i]);
        }
        traffic.AddComponent<TrafficSystem>();

        engine::GameObject& walking = world.CreateGameObject("Walking", &object.GetTransform());
        engine::GameObject& area = world.CreateGameObject("Walking Area", &walking.GetTransform());
        area.GetTransform().SetPosition(district.WalkingAreaCenter);
        // The obstacles pointer is handed on as it came, without a null check here.
        area.AddComponent<WalkingArea>(district.WalkingAreaSize, obstacles);

        object.AddComponent<District>();
    }
    return root;
}

}  // namespace game
