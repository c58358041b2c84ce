/*
 * Generates a complete city model from parameters: a grid of roads, with blocks between them that
 * become either a park or building lots. While roads and blocks are laid out, possible spawn
 * places collect in two pools, one for people and one for vehicles; these are later filtered and
 * shared out as the city's points. Furniture and the far skyline follow from the finished layout.
 * All random choices come from one generator seeded by the parameters, so adding, removing or
 * reordering a draw changes what is drawn after it.
 */
#include "Plugins/App/City/Generation/CityGenerator.h"

#include "Plugins/App/City/Generation/CityDistrictStyle.h"
#include "Plugins/App/City/Generation/CityEdge.h"
#include "Plugins/App/City/Generation/CityFurniture.h"

#include "Engine/Util/RandomGenerator.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr std::array<const char*, 9> DistrictNames = {"Downtown",   "Harbour",   "Old Town",
                                                      "Riverside",  "Midtown",   "Eastgate",
                                                      "Northfield", "Southbank", "Westend"};

// Degrees about Y, measured from +Z: direction (0, 0, 1) gives 0 and (1, 0, 0) gives 90. Hence x
// comes first in atan2.
float YawOf(glm::vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// Right-hand side of a horizontal direction (Y up, +Z forward, +X right).
glm::vec3 RightOf(glm::vec3 direction) {
    return {direction.z, 0.0f, -direction.x};
}

// Builds one city in its _city member and is used up by Run. The methods communicate through that
// model, the two candidate pools and the random generator, so their order in Run is part of the
// result.
class Generator {
public:
    explicit Generator(const CityParameters& parameters) : _p(parameters), _random(parameters.Seed) {
        // The grid is centred on the world origin: four blocks with a pitch of 100 put the first
        // road's centre line at -200 and the last at 200.
        _road = _p.RoadWidth();
        _pitch = _p.Pitch();
        _originX = -0.5f * static_cast<float>(_p.BlocksX) * _pitch;
        _originZ = -0.5f * static_cast<float>(_p.BlocksZ) * _pitch;
    }

    CityModel Run() {
        _city.Parameters = _p;
        // Road positions are centre lines, so the city reaches half a road and one pavement beyond
        // the outermost ones. MakeOuterPavement and MakeSkyline both read these bounds.
        _city.Bounds = {RoadX(0) - _road * 0.5f - _p.PavementWidth,
                        RoadZ(0) - _road * 0.5f - _p.PavementWidth,
                        RoadX(_p.BlocksX) + _road * 0.5f + _p.PavementWidth,
                        RoadZ(_p.BlocksZ) + _road * 0.5f + _p.PavementWidth};
        MakeDistricts();
        MakeJunctionsAndRoads();
        MakeOuterPavement();
        for (int bz = 0; bz < _p.BlocksZ; ++bz) {
            for (int bx = 0; bx < _p.BlocksX; ++bx) MakeBlock(bx, bz);
        }
        // Has to follow the blocks and roads: the candidates come from them, and the room check
        // needs every building in place.
        PlacePoints();
        // Reads the roads and parks made above.
        _city.Props = PlaceCityFurniture(_city);
        MakeSkyline();
        // A member is not moved implicitly on return, so without the move the whole model would be
        // copied.
        return std::move(_city);
    }

private:
    float RoadX(int i) const { return _originX + static_cast<float>(i) * _pitch; }
    float RoadZ(int j) const { return _originZ + static_cast<float>(j) * _pitch; }
    // Integer division spreads the blocks over the districts as evenly as it can: with 5 blocks
    // and 2 districts, columns 0 to 2 go to district 0 and columns 3 and 4 to district 1.
    int DistrictColumn(int bx) const { return bx * _p.DistrictsX / _p.BlocksX; }
    int DistrictRow(int bz) const { return bz * _p.DistrictsZ / _p.BlocksZ; }
    int DistrictOfBlock(int bx, int bz) const { return DistrictRow(bz) * _p.DistrictsX + DistrictColumn(bx); }

    // The clamp gives positions beyond the outermost centre lines, such as lanes on the outer side
    // of a border road, to the nearest block's district.
    int DistrictAt(glm::vec3 position) const {
        const int bx =
            std::clamp(static_cast<int>(std::floor((position.x - RoadX(0)) / _pitch)), 0, _p.BlocksX - 1);
        const int bz =
            std::clamp(static_cast<int>(std::floor((position.z - RoadZ(0)) / _pitch)), 0, _p.BlocksZ - 1);
        return DistrictOfBlock(bx, bz);
    }

    // Drops rectangles without area, so callers can pass strips that shrink to nothing, for
    // example when a width parameter is zero.
    void AddGround(CityRect area, CitySurface surface) {
        if (area.Width() > 0.0f && area.Depth() > 0.0f) _city.Ground.push_back({area, surface});
    }

    void MakeDistricts() {
        for (int dz = 0; dz < _p.DistrictsZ; ++dz) {
            for (int dx = 0; dx < _p.DistrictsX; ++dx) {
                // The ranges start inside out so that the first matching block sets both ends. The
                // upper end is exclusive: blocks 3 and 4 give 3 and 5, and RoadX(5) is the road on
                // their far side.
                int bx0 = _p.BlocksX, bx1 = 0, bz0 = _p.BlocksZ, bz1 = 0;
                for (int bx = 0; bx < _p.BlocksX; ++bx) {
                    if (DistrictColumn(bx) == dx) bx0 = std::min(bx0, bx), bx1 = std::max(bx1, bx + 1);
                }
                for (int bz = 0; bz < _p.BlocksZ; ++bz) {
                    if (DistrictRow(bz) == dz) bz0 = std::min(bz0, bz), bz1 = std::max(bz1, bz + 1);
                }
                const std::size_t index = _city.Districts.size();
                CityDistrict district;
                // Once the names run out they repeat with a number: index 9 becomes "Downtown 2".
                district.Name = index < DistrictNames.size()
                                    ? std::string(DistrictNames[index])
                                    : std::string(DistrictNames[index % DistrictNames.size()]) + " " +
                                          std::to_string(index / DistrictNames.size() + 1);
                // The bounds lie on road centre lines, so neighbouring districts share the road
                // between them.
                district.Bounds = {RoadX(bx0), RoadZ(bz0), RoadX(bx1), RoadZ(bz1)};
                district.WalkingAreaCenter = district.Bounds.Center();
                district.WalkingAreaSize = {district.Bounds.Width(), 0.0f, district.Bounds.Depth()};
                district.TrafficRing = TrafficRing(district.Bounds);
                _city.Districts.push_back(std::move(district));
            }
        }
    }

    // Around the district's bounding roads, on the right-hand lane, corners included.
    std::vector<glm::vec3> TrafficRing(const CityRect& bounds) const {
        // In this order the ring runs from +X to +Z to -X to -Z, which puts the right-hand side,
        // and so the lane, outside the district's bounds.
        const std::array<glm::vec3, 4> corners = {
            glm::vec3(bounds.MinX, 0.0f, bounds.MinZ), glm::vec3(bounds.MaxX, 0.0f, bounds.MinZ),
            glm::vec3(bounds.MaxX, 0.0f, bounds.MaxZ), glm::vec3(bounds.MinX, 0.0f, bounds.MaxZ)};
        const float laneOffset = 0.5f * _p.LaneWidth;
        std::vector<glm::vec3> ring;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const glm::vec3 from = corners[k];
            const glm::vec3 to = corners[(k + 1) % corners.size()];
            const glm::vec3 previous = corners[(k + corners.size() - 1) % corners.size()];
            const glm::vec3 direction = glm::normalize(to - from);
            const glm::vec3 incoming = glm::normalize(from - previous);
            // Adding the right-hand sides of both edges moves the corner to where the two lanes
            // meet: a lane width of 4 shifts it by 2 on each axis.
            ring.push_back(from + (RightOf(direction) + RightOf(incoming)) * laneOffset);
            const float length = glm::length(to - from);
            // Rounding down keeps waypoints at least the wanted spacing apart on edges long enough
            // to split: length 95 with spacing 20 gives 4 steps, so points at 23.75, 47.5 and
            // 71.25. The corners are added separately, so the loop leaves out both ends.
            const int steps = std::max(1, static_cast<int>(std::floor(length / _p.WaypointSpacing)));
            for (int s = 1; s < steps; ++s) {
                const float t = length * static_cast<float>(s) / static_cast<float>(steps);
                ring.push_back(from + direction * t + RightOf(direction) * laneOffset);
            }
        }
        return ring;
    }

    void MakeJunctionsAndRoads() {
        const float half = _road * 0.5f;
        // One more road than blocks on each axis, hence the <= here and in the road loops.
        for (int j = 0; j <= _p.BlocksZ; ++j) {
            for (int i = 0; i <= _p.BlocksX; ++i) {
                const CityRect area{RoadX(i) - half, RoadZ(j) - half, RoadX(i) + half, RoadZ(j) + half};
                _city.Junctions.push_back({area});
                AddGround(area, CitySurface::Road);
            }
        }
        for (int j = 0; j <= _p.BlocksZ; ++j) {
            for (int i = 0; i < _p.BlocksX; ++i) {
                // Segments run from junction edge to junction edge in the direction of growing
                // coordinates. AddRoad relies on that: with the ends swapped its rectangles would
                // have negative sizes and AddGround would drop them.
                AddRoad({RoadX(i) + half, 0.0f, RoadZ(j)}, {RoadX(i + 1) - half, 0.0f, RoadZ(j)});
            }
        }
        for (int i = 0; i <= _p.BlocksX; ++i) {
            for (int j = 0; j < _p.BlocksZ; ++j) {
                AddRoad({RoadX(i), 0.0f, RoadZ(j) + half}, {RoadX(i), 0.0f, RoadZ(j + 1) - half});
            }
        }
    }

    // A segment between two junctions: a crossing at each end, asphalt between.
    void AddRoad(glm::vec3 start, glm::vec3 end) {
        _city.Roads.push_back({start, end, _road, _p.LanesPerDirection});
        const float half = _road * 0.5f;
        const float c = _p.CrossingWidth;
        // The exact comparison holds because both ends of a road along X are given the same RoadZ
        // value.
        if (start.z == end.z) {
            const float z0 = start.z - half, z1 = start.z + half;
            AddGround({start.x, z0, start.x + c, z1}, CitySurface::Crossing);
            AddGround({start.x + c, z0, end.x - c, z1}, CitySurface::Road);
            AddGround({end.x - c, z0, end.x, z1}, CitySurface::Crossing);
        } else {
            const float x0 = start.x - half, x1 = start.x + half;
            AddGround({x0, start.z, x1, start.z + c}, CitySurface::Crossing);
            AddGround({x0, start.z + c, x1, end.z - c}, CitySurface::Road);
            AddGround({x0, end.z - c, x1, end.z}, CitySurface::Crossing);
        }
        AddLanePoints(start, end);
    }

    void AddLanePoints(glm::vec3 start, glm::vec3 end) {
        // Vehicles are kept off the crossings. When less than one spacing remains, count is zero
        // or below and the loop adds nothing, so the division by count is not reached.
        const float usable = glm::length(end - start) - 2.0f * _p.CrossingWidth;
        const int count = static_cast<int>(std::floor(usable / _p.VehicleSpawnSpacing));
        // The second pass swaps the ends; this also flips the right-hand side, so opposing traffic
        // gets the other half of the road.
        for (int way = 0; way < 2; ++way) {
            const glm::vec3 from = way == 0 ? start : end;
            const glm::vec3 to = way == 0 ? end : start;
            const glm::vec3 direction = glm::normalize(to - from);
            for (int lane = 0; lane < _p.LanesPerDirection; ++lane) {
                // Lane centres lie 0.5, 1.5 and so on lane widths from the centre line.
                const glm::vec3 offset =
                    RightOf(direction) * (_p.LaneWidth * (0.5f + static_cast<float>(lane)));
                for (int k = 0; k < count; ++k) {
                    // Each point sits in the middle of its share of the usable length: with 50
                    // usable, crossings of 4 and count 4, they are at 10.25, 22.75, 35.25 and
                    // 47.75.
                    const float t = _p.CrossingWidth +
                                    usable * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
                    const glm::vec3 position = from + direction * t + offset;
                    _laneCandidates.push_back(
                        {CityPointKind::Vehicle, position, YawOf(direction), DistrictAt(position)});
                }
            }
        }
    }

    void MakeOuterPavement() {
        const CityRect& b = _city.Bounds;
        const float inner = _road * 0.5f;
        const float south = RoadZ(0) - inner, north = RoadZ(_p.BlocksZ) + inner;
        // The south and north strips span the full width and the other two fill only the gap
        // between them, so the corners are not covered twice. MakeBlock lays its pavement ring the
        // same way.
        AddGround({b.MinX, b.MinZ, b.MaxX, south}, CitySurface::Pavement);
        AddGround({b.MinX, north, b.MaxX, b.MaxZ}, CitySurface::Pavement);
        AddGround({b.MinX, south, RoadX(0) - inner, north}, CitySurface::Pavement);
        AddGround({RoadX(_p.BlocksX) + inner, south, b.MaxX, north}, CitySurface::Pavement);
    }

    void MakeBlock(int bx, int bz) {
        const float half = _road * 0.5f;
        const CityRect block{RoadX(bx) + half, RoadZ(bz) + half, RoadX(bx + 1) - half, RoadZ(bz + 1) - half};
        const float w = _p.PavementWidth;
        const CityRect inner{block.MinX + w, block.MinZ + w, block.MaxX - w, block.MaxZ - w};
        AddGround({block.MinX, block.MinZ, block.MaxX, inner.MinZ}, CitySurface::Pavement);
        AddGround({block.MinX, inner.MaxZ, block.MaxX, block.MaxZ}, CitySurface::Pavement);
        AddGround({block.MinX, inner.MinZ, inner.MinX, inner.MaxZ}, CitySurface::Pavement);
        AddGround({inner.MaxX, inner.MinZ, block.MaxX, inner.MaxZ}, CitySurface::Pavement);

        const int district = DistrictOfBlock(bx, bz);
        // One draw decides between park and lots. Lots then draw for each building while a park
        // draws nothing more, so changing ParkShare can alter all later blocks.
        if (_random.Value01() < _p.ParkShare) {
            AddGround(inner, CitySurface::Park);
            _city.Parks.push_back({inner, district});
            // A park offers its centre as a place for a person, in addition to the points on its
            // pavement.
            _personCandidates.push_back({CityPointKind::Person, inner.Center(), 0.0f, district});
        } else {
            MakeLots(inner, district);
        }
        AddPavementPoints(block, district);
    }

    // Building lots in a grid with walkable alleys between them.
    void MakeLots(const CityRect& inner, int district) {
        const float a = _p.AlleyWidth;
        const auto lotCount = [&](float extent) {
            // n lots with n - 1 alleys fill the extent when n = (extent + a) / (LotSize + a). An
            // extent of 60 with lots of 18 and alleys of 4 gives 2.9, so 3 lots, which are then
            // resized to (60 - 8) / 3 = 17.33.
            return std::max(1, static_cast<int>(std::lround((extent + a) / (_p.LotSize + a))));
        };
        const int columns = lotCount(inner.Width());
        const int rows = lotCount(inner.Depth());
        const float lotWidth =
            (inner.Width() - static_cast<float>(columns - 1) * a) / static_cast<float>(columns);
        const float lotDepth = (inner.Depth() - static_cast<float>(rows - 1) * a) / static_cast<float>(rows);
        for (int c = 0; c < columns; ++c) {
            const float x0 = inner.MinX + static_cast<float>(c) * (lotWidth + a);
            // The last lot takes the block's own edge, so rounding in the sums leaves no sliver;
            // rows do the same.
            const float x1 = c == columns - 1 ? inner.MaxX : x0 + lotWidth;
            // Alleys between columns run the full depth, while those between rows are only as wide
            // as their lot, so the two do not overlap.
            if (c < columns - 1) AddGround({x1, inner.MinZ, x1 + a, inner.MaxZ}, CitySurface::Pavement);
            for (int r = 0; r < rows; ++r) {
                const float z0 = inner.MinZ + static_cast<float>(r) * (lotDepth + a);
                const float z1 = r == rows - 1 ? inner.MaxZ : z0 + lotDepth;
                if (r < rows - 1) AddGround({x0, z1, x1, z1 + a}, CitySurface::Pavement);
                CityBuilding building;
                building.Footprint = {x0, z0, x1, z1};
                // One draw each, whatever the style, so the points placed later stay where they were.
                const CityDistrictStyle& style = CityDistrictStyleOf(district);
                const float span = _p.MaxBuildingHeight - _p.MinBuildingHeight;
                // The style's shares pick a part of the city's height range: from 10 to 50, shares
                // of 0.2 and 0.7 give heights between 18 and 38.
                building.Height = _random.Range(_p.MinBuildingHeight + span * style.LowShare,
                                                _p.MinBuildingHeight + span * style.HighShare);
                const int pick = _random.Range(0, _p.BuildingColours);
                // The draw covers the city's whole colour count and is then folded onto the
                // style's three facades: a pick of 7 takes facade 1.
                building.ColourIndex = style.Facades[static_cast<std::size_t>(pick) % style.Facades.size()];
                building.District = district;
                _city.Buildings.push_back(building);
            }
        }
    }

    // Along the middle of the pavement ring, corners first, facing along the kerb.
    void AddPavementPoints(const CityRect& block, int district) {
        const float d = _p.PavementWidth * 0.5f;
        const std::array<glm::vec3, 4> corners = {
            glm::vec3(block.MinX + d, 0.0f, block.MinZ + d), glm::vec3(block.MaxX - d, 0.0f, block.MinZ + d),
            glm::vec3(block.MaxX - d, 0.0f, block.MaxZ - d), glm::vec3(block.MinX + d, 0.0f, block.MaxZ - d)};
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const glm::vec3 from = corners[k];
            const glm::vec3 to = corners[(k + 1) % corners.size()];
            const float length = glm::length(to - from);
            const glm::vec3 direction = (to - from) / length;
            // At least one step, so each corner yields a point even on short sides. The loop stops
            // before the far corner, which the next side adds as its own start.
            const int steps = std::max(1, static_cast<int>(std::floor(length / _p.PersonSpawnSpacing)));
            for (int s = 0; s < steps; ++s) {
                const glm::vec3 position =
                    from + direction * (length * static_cast<float>(s) / static_cast<float>(steps));
                _personCandidates.push_back({CityPointKind::Person, position, YawOf(direction), district});
            }
        }
    }

    bool HasRoomAround(glm::vec3 position) const {
        // Holds the square of the clearance, to match DistanceSquared and avoid a root for each
        // building.
        const float clearance = _p.PersonSpawnClearance * _p.PersonSpawnClearance;
        return std::none_of(_city.Buildings.begin(), _city.Buildings.end(), [&](const CityBuilding& b) {
            return b.Footprint.DistanceSquared(position.x, position.z) < clearance;
        });
    }

    // Takes `count` candidates of a district at random, removing them from the pool.
    void TakeForDistrict(std::vector<CityPoint>& pool, int district, int count, CityPointKind kind) {
        for (int n = 0; n < count; ++n) {
            // Rebuilt for each pick because the erase below shifts the later indices. When the
            // district has no candidates left the method returns early, having taken fewer than
            // asked and without another draw.
            std::vector<std::size_t> matching;
            for (std::size_t i = 0; i < pool.size(); ++i) {
                if (pool[i].District == district) matching.push_back(i);
            }
            if (matching.empty()) return;
            const std::size_t chosen =
                matching[static_cast<std::size_t>(_random.Range(0, static_cast<int>(matching.size())))];
            CityPoint point = pool[chosen];
            // The candidate's kind is replaced by its new role: a person place becomes a mission
            // or pickup point, a vehicle place a police point.
            point.Kind = kind;
            _city.Points.push_back(point);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(chosen));
        }
    }

    void PlacePoints() {
        // Runs before any pick, so the player start, missions and pickups have room around them as
        // well. Lane candidates are not tested.
        std::erase_if(_personCandidates, [this](const CityPoint& p) { return !HasRoomAround(p.Position); });
        if (!_personCandidates.empty()) {
            // The dot product of a position with itself is its squared distance from the origin,
            // the middle of the grid, so the player starts as centrally as possible. On a tie the
            // earlier candidate wins.
            const auto start = std::min_element(_personCandidates.begin(), _personCandidates.end(),
                                                [](const CityPoint& a, const CityPoint& b) {
                                                    return glm::dot(a.Position, a.Position) <
                                                           glm::dot(b.Position, b.Position);
                                                });
            // Copied before the erase, which invalidates the iterator.
            CityPoint player = *start;
            player.Kind = CityPointKind::PlayerStart;
            _city.Points.push_back(player);
            _personCandidates.erase(start);
        }
        for (int d = 0; d < static_cast<int>(_city.Districts.size()); ++d) {
            // Missions and pickups draw from the same pool, and a taken place is removed, so no
            // candidate serves twice.
            TakeForDistrict(_personCandidates, d, _p.MissionPointsPerDistrict, CityPointKind::Mission);
            TakeForDistrict(_personCandidates, d, _p.PickupsPerDistrict, CityPointKind::Pickup);
            TakeForDistrict(_laneCandidates, d, _p.PoliceSpawnsPerDistrict, CityPointKind::Police);
        }
        // What nobody took keeps its kind and becomes the ordinary person and vehicle points.
        _city.Points.insert(_city.Points.end(), _personCandidates.begin(), _personCandidates.end());
        _city.Points.insert(_city.Points.end(), _laneCandidates.begin(), _laneCandidates.end());
    }

    // Rows of tall blocks across the water on every side; drawn last from the random sequence so
    // the city itself does not change with them.
    void MakeSkyline() {
        const CityRect& b = _city.Bounds;
        const float near = kSkylineNear;
        const CityRect around{b.MinX - near, b.MinZ - near, b.MaxX + near, b.MaxZ + near};
        const auto row = [&](glm::vec3 from, glm::vec3 along, float length, glm::vec3 outwards) {
            // There is no fixed step: each tower moves t on by its width and a random gap. The
            // check looks only at where a tower begins, so the last one may reach past the end of
            // the row.
            for (float t = 0.0f; t < length;) {
                const float width = _random.Range(14.0f, 34.0f);
                const float depth = _random.Range(14.0f, 30.0f);
                // The tower's own depth is taken off the range so that it stays within the
                // skyline's strip: a depth of 30 allows at most 90 of the 120.
                const float back = _random.Range(0.0f, kSkylineDepth - depth);
                const glm::vec3 centre = from + along * (t + width * 0.5f) + outwards * (back + depth * 0.5f);
                // Both directions are unit axes, so their absolute values sort width and depth
                // onto x and z: a row along X with width 20 and depth 16 gives half sizes of 10 in
                // x and 8 in z, whichever way is outwards.
                const glm::vec3 half = glm::abs(along) * (width * 0.5f) + glm::abs(outwards) * (depth * 0.5f);
                CityBuilding tower;
                tower.Footprint = {centre.x - half.x, centre.z - half.z, centre.x + half.x,
                                   centre.z + half.z};
                tower.Height = _random.Range(20.0f, 110.0f);
                tower.ColourIndex = _random.Range(0, _p.BuildingColours);
                // No district: the towers stand outside the grid.
                tower.District = -1;
                _city.Skyline.push_back(tower);
                t += width + _random.Range(2.0f, 10.0f);
            }
        };
        row({around.MinX, 0, around.MinZ}, {1, 0, 0}, around.Width(), {0, 0, -1});
        row({around.MinX, 0, around.MaxZ}, {1, 0, 0}, around.Width(), {0, 0, 1});
        row({around.MinX, 0, around.MinZ}, {0, 0, 1}, around.Depth(), {-1, 0, 0});
        row({around.MaxX, 0, around.MinZ}, {0, 0, 1}, around.Depth(), {1, 0, 0});
    }

    // Only a reference, so the parameters must outlive the generator; GenerateCity creates and
    // runs it in a single expression.
    const CityParameters& _p;
    engine::RandomGenerator _random;
    CityModel _city;
    float _road = 0.0f;
    float _pitch = 0.0f;
    float _originX = 0.0f;
    float _originZ = 0.0f;
    // Pools of places still free, filled by the road and block steps and emptied into _city.Points
    // by PlacePoints.
    std::vector<CityPoint> _personCandidates;
    std::vector<CityPoint> _laneCandidates;
};

}  // namespace

CityModel GenerateCity(const CityParameters& parameters) {
    // Checked first, because the constructor already computes with the values and later steps
    // divide by block counts and spacings.
    parameters.Validate();
    return Generator(parameters).Run();
}

}  // namespace game
