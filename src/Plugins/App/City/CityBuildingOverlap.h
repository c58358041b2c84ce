#pragma once

#include "Plugins/App/City/Generation/CityModel.h"
#include "Plugins/App/City/IOverlapQuery.h"

#include <vector>

namespace game {

// The city's buildings as solid boxes from the ground to their roofs.
class CityBuildingOverlap final : public IOverlapQuery {
public:
    explicit CityBuildingOverlap(const CityModel& city);
    bool OverlapsBox(glm::vec3 center, glm::vec3 halfExtents) const override;

private:
    struct Box {
        glm::vec3 Min;
        glm::vec3 Max;
    };
    std::vector<Box> _boxes;
};

}  // namespace game
