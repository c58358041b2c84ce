#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/App/City/IOverlapQuery.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace game {

// A box of the district, sampled once into pavement points (off the road and the crossings) that
// pedestrians wander between. Sits two levels below its district's object.
class WalkingArea : public engine::Behaviour {
public:
    static constexpr float SamplingStep = 5.0f;
    static constexpr float NavMeshSamplingDistance = 10.0f;

    // obstacles: what rejects a point with something standing on it (none: nothing does).
    explicit WalkingArea(glm::vec3 size = glm::vec3(0.0f), const IOverlapQuery* obstacles = nullptr);

    glm::vec3 Size() const { return _size; }
    glm::vec3 Center() const;
    std::string DistrictName() const;
    int PointsCount() const { return static_cast<int>(_sampledPoints.size()); }
    glm::vec3 GetPoint(int index) const;
    glm::vec3 GetRandomPoint() const;

protected:
    void Awake() override;

private:
    void Sample();

    glm::vec3 _size;
    const IOverlapQuery* _obstacles;
    std::vector<glm::vec3> _sampledPoints;
};

}  // namespace game
