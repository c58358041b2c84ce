/*
 * Sums up a generated city as compact JSON. Sizes and counts are read from the model, except for
 * the triangle count, which needs the geometry to be built. The ordered JSON type keeps the keys
 * in the order they are written here.
 */
#include "Plugins/App/City/Generation/CityDescription.h"

#include "Plugins/App/City/Generation/CityGeometry.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// A list whose elements are all pairs starting with a string becomes an object; the inner pairs of
// numbers stay arrays.
nlohmann::ordered_json Rect(const CityRect& r) {
    return {{"min", {r.MinX, r.MinZ}}, {"max", {r.MaxX, r.MaxZ}}};
}
nlohmann::ordered_json Vec(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

std::string DescribeCity(const CityModel& city) {
    // Made an array explicitly, because a default JSON value is null and a city without districts
    // would then print null instead of [].
    nlohmann::ordered_json districts = nlohmann::ordered_json::array();
    for (const CityDistrict& d : city.Districts) {
        districts.push_back(
            {{"name", d.Name},
             {"bounds", Rect(d.Bounds)},
             {"trafficWaypoints", d.TrafficRing.size()},
             {"walkingArea", {{"center", Vec(d.WalkingAreaCenter)}, {"size", Vec(d.WalkingAreaSize)}}}});
    }
    // The triangle entry builds the complete city geometry just to count it, which makes this call
    // far dearer than its other entries suggest.
    const nlohmann::ordered_json description = {
        {"seed", city.Parameters.Seed},
        {"bounds", Rect(city.Bounds)},
        {"blocks", {city.Parameters.BlocksX, city.Parameters.BlocksZ}},
        {"roads", city.Roads.size()},
        {"junctions", city.Junctions.size()},
        {"crossings", city.CountGround(CitySurface::Crossing)},
        {"parks", city.Parks.size()},
        {"buildings", city.Buildings.size()},
        {"triangles", BuildCityGeometry(city).TriangleCount()},
        {"districts", districts},
        {"points",
         {{"person", city.CountPoints(CityPointKind::Person)},
          {"vehicle", city.CountPoints(CityPointKind::Vehicle)},
          {"police", city.CountPoints(CityPointKind::Police)},
          {"mission", city.CountPoints(CityPointKind::Mission)},
          {"pickup", city.CountPoints(CityPointKind::Pickup)}}},
        {"playerStart", Vec(city.PlayerStart().Position)},
    };
    return description.dump();
}

}  // namespace game
