/*
 * Lays a grid of candidate points through the box when the object awakes, drops those with an
 * obstacle above them, and snaps the rest to the navigation mesh. The distinct results fill one
 * list, which the point getters read. Before Awake, or with no mesh to sample, that list is empty.
 */
#include "Plugins/App/City/WalkingArea.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Util/Random.h"
#include "Plugins/App/City/CityNavigation.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// What a point needs free above it: a person-sized box resting on the ground.
constexpr glm::vec3 ProbeOffset{0.0f, 1.1f, 0.0f};
// With the offset, the box spans 0.1 to 2.1 above the point, so a flat floor at the point's own
// height does not block it.
constexpr glm::vec3 ProbeHalfExtents{1.0f, 1.0f, 1.0f};

}  // namespace

WalkingArea::WalkingArea(glm::vec3 size, const IOverlapQuery* obstacles)
    : _size(size), _obstacles(obstacles) {}

glm::vec3 WalkingArea::Center() const {
    return GetTransform().Position();
}

std::string WalkingArea::DistrictName() const {
    // A hierarchy less than two levels deep gives an empty name.
    const engine::Transform* parent = GetTransform().Parent();
    const engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
    return grandparent ? grandparent->GetGameObject().Name() : std::string();
}

glm::vec3 WalkingArea::GetPoint(int index) const {
    if (index < 0 || index >= PointsCount()) {
        throw engine::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.",
            std::to_string(index));
    }
    return _sampledPoints[static_cast<std::size_t>(index)];
}

glm::vec3 WalkingArea::GetRandomPoint() const {
    // On an empty area no index passes GetPoint's check, so no point is ever returned.
    return GetPoint(engine::Random::Range(0, PointsCount()));
}

void WalkingArea::Awake() {
    Sample();
}

void WalkingArea::Sample() {
    _sampledPoints.clear();
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(GetWorld());
    if (!navigation || navigation->AgentTypeCount() == 0) {
        engine::log::Error(Name(), "No navigation mesh to sample the walking area on.");
        return;
    }
    const std::uint32_t offRoad = DestinationAreaMask(navigation->Areas());
    const glm::vec3 min = Center() - _size * 0.5f;
    const glm::vec3 max = Center() + _size * 0.5f;
    // Both ends are included: a side of 10 gives offsets -5, 0 and 5 from the centre, and a side
    // of 0 gives the centre alone.
    for (float x = min.x; x <= max.x; x += SamplingStep) {
        for (float y = min.y; y <= max.y; y += SamplingStep) {
            for (float z = min.z; z <= max.z; z += SamplingStep) {
                const glm::vec3 p{x, y, z};
                if (_obstacles && _obstacles->OverlapsBox(p + ProbeOffset, ProbeHalfExtents)) continue;
                engine::NavMeshHit hit;
                if (!navigation->SamplePosition(p, hit, NavMeshSamplingDistance, offRoad)) continue;
                // The snapping distance exceeds the grid step, so neighbouring candidates can land
                // on the same position. Keeping one stops random picks from favouring it; the
                // comparison is exact, so nearly equal points both stay.
                if (std::find(_sampledPoints.begin(), _sampledPoints.end(), hit.Position) ==
                    _sampledPoints.end()) {
                    _sampledPoints.push_back(hit.Position);
                }
            }
        }
    }
}

}  // namespace game
