/*
 * Turns a city model into a list of boxes, cylinders and spheres, each with a matrix, material,
 * colour and layer. BuildCityRenderList walks the model's lists and hands each item to a helper
 * that adds its parts to the same output; nothing is kept between calls. Roof clutter and awning
 * colours come from a hash of the building's centre, so they repeat from run to run without being
 * stored in the model. Walls, ground and kerbs go to the structure layer, trim and street
 * furniture to the detail layer, and distant towers to a layer of their own.
 */
#include "Plugins/App/City/Visuals/CityVisuals.h"

#include "Plugins/App/City/Generation/CityDistrictStyle.h"
#include "Plugins/App/City/Generation/CityEdge.h"
#include "Plugins/App/City/Generation/CityHash.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {
namespace {

using engine::Color;
using engine::Material;
using engine::MeshKind;
using engine::RenderList;

// Tops of the flat layers, a few centimetres apart so they never fight for depth.
constexpr float kRoadTop = 0.0f;
constexpr float kMarkingTop = 0.012f;
constexpr float kParkTop = 0.02f;
constexpr float kPavementTop = 0.03f;
constexpr float kKerbTop = 0.09f;
// Much thicker than the steps between the layers, so no gap opens where two meet: pavement reaches
// from 0.03 down to -0.17, well below the road's top.
constexpr float kGroundThickness = 0.2f;

// Vertical step between window bands; with glass 1.4 high, 2.1 of wall shows between them.
constexpr float kFloorHeight = 3.5f;
constexpr float kDashLength = 3.0f;
constexpr float kDashGap = 3.0f;
constexpr float kShopFloorHeight = 3.6f;

// A t of 0 gives a and 1 gives b; alpha is taken from a.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// Applied to a mesh, the size comes first, then the turn, then the move. Sizes are therefore
// measured along the part's own axes, and a yaw does not skew them.
glm::mat4 Oriented(glm::vec3 centre, float yawRadians, glm::vec3 size) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
    if (yawRadians != 0.0f) m = glm::rotate(m, yawRadians, glm::vec3(0, 1, 0));
    return glm::scale(m, size);
}

// Placed by its top, the height that shows; the centre lies half the thickness lower.
void Slab(RenderList& out, const CityRect& r, float top, float thickness, Color color, int layer,
          Material material = Material::Ground) {
    out.Add(MeshKind::Box, material,
            Oriented({(r.MinX + r.MaxX) * 0.5f, top - thickness * 0.5f, (r.MinZ + r.MaxZ) * 0.5f}, 0.0f,
                     {r.Width(), thickness, r.Depth()}),
            color, layer);
}

// A flat strip on the road: `along` metres in the road's direction, `across` wide.
void Strip(RenderList& out, glm::vec3 centre, float yaw, float along, float across, Color color) {
    // Centred 0.01 below its top and 0.02 thick, the strip spans -0.008 to 0.012, so its underside
    // is sunk in the road.
    out.Add(MeshKind::Box, Material::Ground,
            Oriented({centre.x, kMarkingTop - 0.01f, centre.z}, yaw, {across, 0.02f, along}), color,
            kCityDetailLayer);
}

float SurfaceTop(CitySurface surface) {
    switch (surface) {
        case CitySurface::Road:
        case CitySurface::Crossing:
            return kRoadTop;
        case CitySurface::Park:
            return kParkTop;
        case CitySurface::Pavement:
        case CitySurface::Building:
            return kPavementTop;
    }
    // Reached only by a value that matches no enumerator.
    return kPavementTop;
}

// Crossings get the plain road colour because their stripes are separate strips added by AddRoad.
Color SurfaceColor(CitySurface surface, const CityPalette& palette) {
    switch (surface) {
        case CitySurface::Road:
        case CitySurface::Crossing:
            return palette.Road;
        case CitySurface::Park:
            return palette.Park;
        case CitySurface::Pavement:
        case CitySurface::Building:
            return palette.Pavement;
    }
    return palette.Pavement;
}

void AddDashedLine(RenderList& out, glm::vec3 from, glm::vec3 direction, float length, float yaw,
                   Color color) {
    // Starts half a gap in and places whole dashes only, leaving the rest of the far end blank. A
    // length of 20 gives dashes at 1.5, 7.5 and 13.5; one at 19.5 would end at 22.5.
    for (float t = kDashGap * 0.5f; t + kDashLength <= length; t += kDashLength + kDashGap) {
        Strip(out, from + direction * (t + kDashLength * 0.5f), yaw, kDashLength, 0.15f, color);
    }
}

void AddLamp(RenderList& out, glm::vec3 base, const CityPalette& palette) {
    // A cylinder's y scale counts as half its height here: centre 2.5 and scale 2.5 take the post
    // from the ground to 5 m, just below the lamp's centre.
    out.Add(MeshKind::Cylinder, Material::Glossy,
            Oriented(base + glm::vec3(0, 2.5f, 0), 0.0f, {0.16f, 2.5f, 0.16f}), palette.LampPost,
            kCityDetailLayer);
    out.Add(MeshKind::Sphere, Material::Emissive,
            Oriented(base + glm::vec3(0, 5.1f, 0), 0.0f, glm::vec3(0.55f)), palette.LampLight,
            kCityDetailLayer);
}

void AddRoad(RenderList& out, const CityRoad& road, const CityParameters& p, const CityPalette& palette) {
    const glm::vec3 span = road.End - road.Start;
    const float length = glm::length(span);
    // A road without length has no direction, and the division below would fail.
    if (length <= 0.0f) return;
    const glm::vec3 d = span / length;
    // Matches the yaw: a road along +Z has yaw 0 and `right` along +X, so a strip's z size runs
    // along the road and its x size across it.
    const glm::vec3 right{d.z, 0.0f, -d.x};
    const float yaw = std::atan2(d.x, d.z);
    const float half = road.Width * 0.5f;
    const float c = p.CrossingWidth;

    // Zebra crossings at both ends: stripes along the road, spaced across it.
    for (const glm::vec3 crossingCentre : {road.Start + d * (c * 0.5f), road.End - d * (c * 0.5f)}) {
        // For a 7 m road half is 3.5 and the offsets run from -2.75 to 2.25, six stripes. The
        // upper limit keeps the last stripe at least 0.25 m inside the road's edge.
        for (float offset = -half + 0.75f; offset <= half - 0.5f; offset += 1.0f) {
            Strip(out, crossingCentre + right * offset, yaw, c * 0.8f, 0.5f, palette.LaneMarking);
        }
    }
    const glm::vec3 laneStart = road.Start + d * c;
    const float laneLength = length - 2.0f * c;
    // A road no longer than its two crossings ends here with just its zebra stripes.
    if (laneLength <= 0.0f) return;

    // Stop lines, the centre line, dividers between lanes of one direction, solid edge lines.
    Strip(out, laneStart + d * 0.3f - right * (half * 0.5f), yaw, 0.4f, half, palette.LaneMarking);
    // Each stop line covers half the road, on the side where traffic arrives at that end: +right
    // at the road's end, -right at its start.
    Strip(out, road.End - d * (c + 0.3f) + right * (half * 0.5f), yaw, 0.4f, half, palette.LaneMarking);
    AddDashedLine(out, laneStart, d, laneLength, yaw, palette.CentreLine);
    // One lane per direction needs no divider. With two lanes of 3.5 m, one lies 3.5 m to either
    // side of the centre line.
    for (int lane = 1; lane < road.LanesPerDirection; ++lane) {
        for (float side : {-1.0f, 1.0f}) {
            AddDashedLine(out, laneStart + right * (side * p.LaneWidth * float(lane)), d, laneLength, yaw,
                          palette.LaneMarking);
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        Strip(out, laneStart + d * (laneLength * 0.5f) + right * (side * (half - 0.35f)), yaw, laneLength,
              0.15f, palette.LaneMarking);
        // Kerb along the pavement edge, with lamps set back from it.
        const glm::vec3 kerb = road.Start + d * (length * 0.5f) + right * (side * (half + 0.15f));
        // The box is 0.3 wide and centred 0.15 outside the road, so its inner face sits on the
        // road's edge. It spans -0.11 to 0.09 in height, standing 6 cm above the pavement.
        out.Add(MeshKind::Box, Material::Ground,
                Oriented({kerb.x, kKerbTop - 0.1f, kerb.z}, yaw, {0.3f, 0.2f, length}), palette.Kerb,
                kCityStructureLayer);
    }
}

void AddPark(RenderList& out, const CityPark& park, const CityPalette& palette) {
    const CityRect& a = park.Area;
    // Two paths crossing in the middle, trees in the four quarters.
    const glm::vec3 centre = a.Center();
    // Both paths share one height and colour, so no seam shows where they overlap. Their top at
    // 0.025 lies above the grass and still below the surrounding pavement.
    Slab(out, {a.MinX, centre.z - 1.5f, a.MaxX, centre.z + 1.5f}, kParkTop + 0.005f, 0.05f, palette.Pavement,
         kCityDetailLayer);
    Slab(out, {centre.x - 1.5f, a.MinZ, centre.x + 1.5f, a.MaxZ}, kParkTop + 0.005f, 0.05f, palette.Pavement,
         kCityDetailLayer);
}

void AddTree(RenderList& out, const CityProp& tree, const CityPalette& palette) {
    const float size = tree.Size;
    const glm::vec3 at = tree.Position;
    // Offsets and scales all carry the same factor, so the crown keeps its place on the trunk at
    // any size.
    out.Add(MeshKind::Cylinder, Material::Matte,
            Oriented(at + glm::vec3(0, 1.2f * size, 0), 0.0f, {0.35f * size, 1.2f * size, 0.35f * size}),
            palette.TreeTrunk, kCityDetailLayer);
    out.Add(MeshKind::Sphere, Material::Matte,
            Oriented(at + glm::vec3(0, 3.6f * size, 0), 0.0f, glm::vec3(3.4f * size)), palette.TreeCrown,
            kCityDetailLayer);
}

// A shop on the ground floor of one side: a door in the middle, windows either side and an
// awning over them. `outwards` is the side's normal, `along` runs across it.
void AddShopFront(RenderList& out, glm::vec3 wallCentre, glm::vec3 along, glm::vec3 outwards, float width,
                  Color awning, const CityPalette& palette) {
    // Turns a box's z axis to the wall's normal, so the sizes below read as width, height and
    // depth.
    const float yaw = std::atan2(outwards.x, outwards.z);
    const auto at = [&](float x, float y, float proud) {
        return wallCentre + along * x + outwards * proud + glm::vec3(0, y, 0);
    };
    const float door = 1.3f;
    // Half of what the door leaves, less 0.3 m of wall on either side of the window. A 16 m front
    // gives (16 - 1.3) / 2 - 0.6 = 6.75.
    const float window = (width - door) * 0.5f - 0.6f;
    out.Add(MeshKind::Box, Material::Matte, Oriented(at(0, 1.15f, 0.04f), yaw, {door, 2.3f, 0.1f}),
            palette.Door, kCityDetailLayer);
    if (window > 0.5f) {
        for (float side : {-1.0f, 1.0f}) {
            out.Add(MeshKind::Box, Material::Glass,
                    Oriented(at(side * (door * 0.5f + 0.3f + window * 0.5f), 1.45f, 0.04f), yaw,
                             {window, 1.9f, 0.1f}),
                    palette.ShopWindow, kCityDetailLayer);
        }
    }
    // Centred 0.6 m out and 1.2 m deep, the awning starts at the wall, above the 2.3 m door.
    out.Add(MeshKind::Box, Material::Matte, Oriented(at(0, 2.9f, 0.6f), yaw, {width - 0.4f, 0.15f, 1.2f}),
            awning, kCityDetailLayer);
}

void AddBuilding(RenderList& out, const CityBuilding& building, const CityPalette& palette) {
    const CityRect& f = building.Footprint;
    const float h = building.Height;
    const glm::vec3 centre = f.Center();
    const CityDistrictStyle& style = CityDistrictStyleOf(building.District);
    // Negative indices become 0 before the cast, which would otherwise turn them into huge
    // numbers.
    const auto colourIndex =
        static_cast<std::size_t>(std::max(building.ColourIndex, 0)) % palette.Facades.size();
    out.Add(MeshKind::Box, Material::Matte,
            Oriented({centre.x, h * 0.5f, centre.z}, 0.0f, {f.Width(), h, f.Depth()}),
            palette.Facades[colourIndex], kCityStructureLayer);
    // Half sunk into the building's top and inset by 0.5 m, which leaves a rim of facade colour.
    Slab(out, {f.MinX + 0.5f, f.MinZ + 0.5f, f.MaxX - 0.5f, f.MaxZ - 0.5f}, h + 0.05f, 0.1f, palette.Roof,
         kCityStructureLayer);
    if (style.Parapets) {
        const Color rim = Mix(palette.Facades[colourIndex], palette.Roof, 0.3f);
        for (float z : {f.MinZ + 0.2f, f.MaxZ - 0.2f})
            out.Add(MeshKind::Box, Material::Matte,
                    Oriented({centre.x, h + 0.4f, z}, 0.0f, {f.Width(), 0.8f, 0.4f}), rim, kCityDetailLayer);
        // Shorter by 0.8 m to fit between the two 0.4 m thick pieces above, so the corners do not
        // overlap.
        for (float x : {f.MinX + 0.2f, f.MaxX - 0.2f})
            out.Add(MeshKind::Box, Material::Matte,
                    Oriented({x, h + 0.4f, centre.z}, 0.0f, {0.4f, 0.8f, f.Depth() - 0.8f}), rim,
                    kCityDetailLayer);
    }
    // The hash less 0.5 lies in [-0.5, 0.5), so the spot stays within a fifth of the width and
    // depth from the centre: at most 3.2 m on a 16 m side. Separate salts keep the two offsets
    // from moving together; changing a salt rearranges every roof.
    const glm::vec3 spot{centre.x + (CityHash(centre.x, centre.z, 5) - 0.5f) * f.Width() * 0.4f, h,
                         centre.z + (CityHash(centre.x, centre.z, 6) - 0.5f) * f.Depth() * 0.4f};
    // About half the buildings get a plain roof box. The others get a tank if the district's style
    // has them, or else stay bare.
    if (CityHash(centre.x, centre.z, 4) < 0.5f) {
        out.Add(MeshKind::Box, Material::Matte,
                Oriented(spot + glm::vec3(0, 0.8f, 0), 0.0f, {2.5f, 1.6f, 2.0f}), palette.Roof,
                kCityDetailLayer);
    } else if (style.RoofTanks) {
        // The tank's half height of 1.2 around 3.2 puts its underside at 2.0, the top of the stand
        // below.
        out.Add(MeshKind::Cylinder, Material::Matte,
                Oriented(spot + glm::vec3(0, 3.2f, 0), 0.0f, {2.6f, 1.2f, 2.6f}), palette.Tank,
                kCityDetailLayer);
        out.Add(MeshKind::Box, Material::Matte,
                Oriented(spot + glm::vec3(0, 1.0f, 0), 0.0f, {1.8f, 2.0f, 1.8f}), palette.LampPost,
                kCityDetailLayer);
    }

    // Shops take the ground floor where the style has them; the windows start above.
    const bool shops = style.ShopFronts && h > 6.0f;
    // With shops the first band starts at 4.8, clear of the awnings whose top is near 3.
    const float firstBand = shops ? kShopFloorHeight + 1.2f : 2.2f;
    if (shops) {
        // The hash is below 1, so scaling by the array's size and cutting off the fraction gives a
        // valid index: 0.6 * 4 = 2.4 picks entry 2. All shop fronts of a building share the
        // result.
        const Color awning = palette.Awnings[static_cast<std::size_t>(CityHash(centre.x, centre.z, 7) *
                                                                      float(palette.Awnings.size())) %
                                             palette.Awnings.size()];
        // Width and depth are tested apart, so a long narrow building has shops on its two long
        // sides alone.
        if (f.Width() > 5.0f) {
            AddShopFront(out, {centre.x, 0, f.MinZ}, {1, 0, 0}, {0, 0, -1}, f.Width(), awning, palette);
            AddShopFront(out, {centre.x, 0, f.MaxZ}, {1, 0, 0}, {0, 0, 1}, f.Width(), awning, palette);
        }
        if (f.Depth() > 5.0f) {
            AddShopFront(out, {f.MinX, 0, centre.z}, {0, 0, 1}, {-1, 0, 0}, f.Depth(), awning, palette);
            AddShopFront(out, {f.MaxX, 0, centre.z}, {0, 0, 1}, {1, 0, 0}, f.Depth(), awning, palette);
        }
    }
    // One glazed band per floor on each side, standing a little proud of the wall.
    const float proud = 0.06f;
    // A band is added only if its 1.4 m of glass ends more than 0.8 m below the top. A 16 m
    // building without shops gets bands at 2.2, 5.7, 9.2 and 12.7; with shops, at 4.8, 8.3 and
    // 11.8.
    for (float y = firstBand; y + 1.4f < h - 0.8f; y += kFloorHeight) {
        const float band = y + 0.7f;
        // Leaves 0.8 m of bare wall at each corner; a side of 1.6 m or less gets no glass.
        const float wide = f.Width() - 1.6f;
        const float deep = f.Depth() - 1.6f;
        if (wide > 0.0f) {
            // The glass is 0.12 thick and centred 0.03 outside the wall, so it shows 0.09 in front
            // and has its back 0.03 inside.
            for (float z : {f.MinZ - proud * 0.5f, f.MaxZ + proud * 0.5f}) {
                out.Add(MeshKind::Box, Material::Glass,
                        Oriented({centre.x, band, z}, 0.0f, {wide, 1.4f, proud * 2}), palette.Window,
                        kCityDetailLayer);
            }
        }
        if (deep > 0.0f) {
            for (float x : {f.MinX - proud * 0.5f, f.MaxX + proud * 0.5f}) {
                out.Add(MeshKind::Box, Material::Glass,
                        Oriented({x, band, centre.z}, 0.0f, {proud * 2, 1.4f, deep}), palette.Window,
                        kCityDetailLayer);
            }
        }
    }
}

// The quay round the city: a concrete barrier with a railing on it, water beyond.
void AddEdge(RenderList& out, const CityRect& b, const CityPalette& palette) {
    const float t = kEdgeBarrierThickness;
    // The first two barriers include the corners and the last two fit between them, so each corner
    // is covered once.
    const std::array<CityRect, 4> barriers{{{b.MinX - t, b.MinZ - t, b.MinX, b.MaxZ + t},
                                            {b.MaxX, b.MinZ - t, b.MaxX + t, b.MaxZ + t},
                                            {b.MinX, b.MinZ - t, b.MaxX, b.MinZ},
                                            {b.MinX, b.MaxZ, b.MaxX, b.MaxZ + t}}};
    for (const CityRect& r : barriers) {
        // This thickness takes the barrier from its top exactly down to the water level.
        Slab(out, r, kEdgeBarrierHeight, kEdgeBarrierHeight - kEdgeWaterLevel, palette.Barrier,
             kCityStructureLayer, Material::Matte);
        // A rail on posts along the barrier's middle.
        const glm::vec3 c = r.Center();
        const bool alongX = r.Width() > r.Depth();
        const float length = alongX ? r.Width() : r.Depth();
        const glm::vec3 d = alongX ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
        const float railY = kEdgeBarrierHeight + kEdgeRailingHeight;
        out.Add(MeshKind::Box, Material::Glossy,
                Oriented({c.x, railY, c.z}, 0.0f,
                         alongX ? glm::vec3(length, 0.08f, 0.08f) : glm::vec3(0.08f, 0.08f, length)),
                palette.Railing, kCityDetailLayer);
        // Here s is measured from one end of the barrier, and taking off half the length makes it
        // relative to the middle. A length of 10 puts posts at 1, 4 and 7, that is -4, -1 and 2
        // from the centre.
        for (float s = 1.0f; s < length; s += 3.0f) {
            const glm::vec3 post = c + d * (s - length * 0.5f);
            out.Add(MeshKind::Box, Material::Glossy,
                    Oriented({post.x, kEdgeBarrierHeight + kEdgeRailingHeight * 0.5f, post.z}, 0.0f,
                             {0.07f, kEdgeRailingHeight, 0.07f}),
                    palette.Railing, kCityDetailLayer);
        }
    }
}

void AddSkylineTower(RenderList& out, const CityBuilding& tower, const CityPalette& palette) {
    const CityRect& f = tower.Footprint;
    const auto colourIndex =
        static_cast<std::size_t>(std::max(tower.ColourIndex, 0)) % palette.Facades.size();
    // Hazed towards the sky: far away, with no detail to show.
    const Color facade = Mix(palette.Facades[colourIndex], palette.Haze, 0.45f);
    // With a water level below 0 the foot ends up at 1.5 times that level, under the surface, so
    // no gap shows. A level of -2, for example, gives a box from -3 to Height - 1.
    out.Add(MeshKind::Box, Material::Matte,
            Oriented({f.Center().x, tower.Height * 0.5f + kEdgeWaterLevel, f.Center().z}, 0.0f,
                     {f.Width(), tower.Height - kEdgeWaterLevel, f.Depth()}),
            facade, kCitySkylineLayer);
}

}  // namespace

// Adds to whatever `out` already holds and does not clear it, so filling the same list twice would
// draw the city twice.
void BuildCityRenderList(const CityModel& city, const CityPalette& palette, RenderList& out) {
    // Water round the city, below the quay, out to where the fog hides it.
    const CityRect& b = city.Bounds;
    const float reach = 1500.0f;
    // One sheet that also runs beneath the city, hidden there by the ground slabs and buildings.
    Slab(out, {b.MinX - reach, b.MinZ - reach, b.MaxX + reach, b.MaxZ + reach}, kEdgeWaterLevel,
         kGroundThickness, palette.Water, kCityStructureLayer);
    // There are no patches under buildings, whose own boxes stand on height 0 and fill those
    // holes.
    for (const GroundPatch& patch : city.Ground) {
        Slab(out, patch.Area, SurfaceTop(patch.Surface), kGroundThickness,
             SurfaceColor(patch.Surface, palette), kCityStructureLayer);
    }
    for (const CityRoad& road : city.Roads) AddRoad(out, road, city.Parameters, palette);
    for (const CityPark& park : city.Parks) AddPark(out, park, palette);
    for (const CityBuilding& building : city.Buildings) AddBuilding(out, building, palette);
    for (const CityProp& prop : city.Props) {
        // Any kind other than a lamp post is drawn as a tree, so a new kind needs its own branch
        // here.
        if (prop.Kind == CityPropKind::LampPost)
            AddLamp(out, prop.Position, palette);
        else
            AddTree(out, prop, palette);
    }
    AddEdge(out, b, palette);
    for (const CityBuilding& tower : city.Skyline) AddSkylineTower(out, tower, palette);
}

}  // namespace game
