/*
 * Puts a city model into a world as one object holding the whole render list and one camera
 * object. The list is filled on creation, so later changes to the model do not show. The camera
 * needs a player start in the model; without one the call throws before its object is created.
 */
#include "Plugins/App/City/Visuals/CityScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/StaticRenderList.h"
#include "Plugins/App/City/Visuals/CityVisuals.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace game {

engine::GameObject& CreateCityVisuals(engine::World& world, const CityModel& city) {
    engine::GameObject& object = world.CreateGameObject("City Visuals");
    auto& list = object.AddComponent<engine::StaticRenderList>();
    BuildCityRenderList(city, CityPalette{}, list.List());
    return object;
}

engine::Camera& CreateCityCamera(engine::World& world, const CityModel& city) {
    // Over the centre line of the road nearest the start, looking along it past the start.
    const glm::vec3 start = city.PlayerStart().Position;
    // Without a usable road the camera is placed from the start itself and looks along +Z.
    glm::vec3 onRoad = start;
    glm::vec3 along{0, 0, 1};
    float best = std::numeric_limits<float>::max();
    for (const CityRoad& road : city.Roads) {
        const glm::vec3 span = road.End - road.Start;
        const float length = glm::length(span);
        if (length <= 0.0f) continue;
        const glm::vec3 d = span / length;
        // Projects the start onto the centre line and clamps to the segment: on a 60 m road a
        // projection of -5 becomes 0, the road's own start.
        const glm::vec3 closest = road.Start + d * std::clamp(glm::dot(start - road.Start, d), 0.0f, length);
        const float distance = glm::length(closest - start);
        if (distance < best) {
            best = distance;
            onRoad = closest;
            along = d;
        }
    }
    engine::GameObject& object = world.CreateGameObject("Main Camera");
    object.GetTransform().SetPosition(onRoad - along * 12.0f + glm::vec3(0, 11.0f, 0));
    // The position has to be set first, as the direction is aimed from it: 37 m ahead and 11 m
    // down, about 17 degrees below level.
    object.GetTransform().SetForward(onRoad + along * 25.0f - object.GetTransform().Position());
    return object.AddComponent<engine::Camera>();
}

}  // namespace game
