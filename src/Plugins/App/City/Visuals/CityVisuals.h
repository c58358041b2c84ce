#pragma once

#include "Plugins/App/City/Generation/CityModel.h"
#include "Plugins/App/City/Visuals/CityPalette.h"
#include "Plugins/App/Shared/GameLayers.h"

#include "Engine/Rendering/RenderList.h"

namespace game {

// Render layers of the city's static geometry, so per-layer cull distances can drop the
// small props first.
inline constexpr int kCityStructureLayer = LayerIndex(GameLayer::Default);  // ground and buildings
inline constexpr int kCityDetailLayer = LayerIndex(GameLayer::CityDetail);  // markings, lamps, trees
inline constexpr int kCitySkylineLayer = LayerIndex(GameLayer::Skyline);    // the far towers

// Turns the city model into boxes, cylinders and spheres once: surfaces by kind, lane and
// zebra markings, kerbs, park trees, street lamps, buildings with window bands, shop fronts and
// roofs in their district's style, the quay and water round the city and the far skyline.
// Ground tops stay within a few centimetres of 0, where the physics ground is.
void BuildCityRenderList(const CityModel& city, const CityPalette& palette, engine::RenderList& out);

}  // namespace game
