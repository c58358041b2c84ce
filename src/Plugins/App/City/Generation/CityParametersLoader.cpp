#include "Plugins/App/City/Generation/CityParametersLoader.h"

#include "Engine/Core/Errors.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace game {

namespace {

using Setter = std::function<void(CityParameters&, const nlohmann::json&)>;

template <typename T>
Setter Field(T CityParameters::*member) {
    return [member](CityParameters& p, const nlohmann::json& value) { p.*member = value.get<T>(); };
}

const std::map<std::string, Setter, std::less<>>& Fields() {
    static const std::map<std::string, Setter, std::less<>> fields = {
        {"Seed", Field(&CityParameters::Seed)},
        {"BlocksX", Field(&CityParameters::BlocksX)},
        {"BlocksZ", Field(&CityParameters::BlocksZ)},
        {"BlockSize", Field(&CityParameters::BlockSize)},
        {"LanesPerDirection", Field(&CityParameters::LanesPerDirection)},
        {"LaneWidth", Field(&CityParameters::LaneWidth)},
        {"PavementWidth", Field(&CityParameters::PavementWidth)},
        {"CrossingWidth", Field(&CityParameters::CrossingWidth)},
        {"LotSize", Field(&CityParameters::LotSize)},
        {"AlleyWidth", Field(&CityParameters::AlleyWidth)},
        {"MinBuildingHeight", Field(&CityParameters::MinBuildingHeight)},
        {"MaxBuildingHeight", Field(&CityParameters::MaxBuildingHeight)},
        {"BuildingColours", Field(&CityParameters::BuildingColours)},
        {"ParkShare", Field(&CityParameters::ParkShare)},
        {"DistrictsX", Field(&CityParameters::DistrictsX)},
        {"DistrictsZ", Field(&CityParameters::DistrictsZ)},
        {"WaypointSpacing", Field(&CityParameters::WaypointSpacing)},
        {"PersonSpawnSpacing", Field(&CityParameters::PersonSpawnSpacing)},
        {"PersonSpawnClearance", Field(&CityParameters::PersonSpawnClearance)},
        {"VehicleSpawnSpacing", Field(&CityParameters::VehicleSpawnSpacing)},
        {"PoliceSpawnsPerDistrict", Field(&CityParameters::PoliceSpawnsPerDistrict)},
        {"MissionPointsPerDistrict", Field(&CityParameters::MissionPointsPerDistrict)},
        {"PickupsPerDistrict", Field(&CityParameters::PickupsPerDistrict)},
    };
    return fields;
}

}  // namespace

CityParameters ParseCityParameters(std::string_view json) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        throw engine::ArgumentException(std::string("City parameters are not valid JSON: ") + e.what());
    }
    if (!root.is_object()) throw engine::ArgumentException("City parameters must be a JSON object.");
    CityParameters parameters;
    for (const auto& [name, value] : root.items()) {
        const auto field = Fields().find(name);
        if (field == Fields().end())
            throw engine::ArgumentException("Unknown city parameter '" + name + "'.");
        try {
            field->second(parameters, value);
        } catch (const nlohmann::json::exception&) {
            throw engine::ArgumentException("City parameter '" + name + "' has the wrong type.");
        }
    }
    parameters.Validate();
    return parameters;
}

CityParameters LoadCityParameters(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw engine::ArgumentException("Cannot read city parameters from '" + file.string() + "'.");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseCityParameters(text.str());
}

}  // namespace game
