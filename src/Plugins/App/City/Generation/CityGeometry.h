#pragma once

#include "Plugins/App/City/Generation/CityModel.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

// The static city as a triangle soup: ground patches, building boxes and a
// box round each lamp post and tree trunk (roof and walls, no floor). Every triangle winds so that
// cross(v1 - v0, v2 - v0) points out of the surface.
struct CityGeometry {
    std::vector<glm::vec3> Vertices;
    std::vector<std::uint32_t> Indices;  // three per triangle
    std::vector<CitySurface> Surfaces;   // one per triangle

    std::size_t TriangleCount() const { return Surfaces.size(); }
};

CityGeometry BuildCityGeometry(const CityModel& city);

}  // namespace game
