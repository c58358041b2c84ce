#pragma once

namespace game {

// The city ends at a quay: a concrete barrier with a railing along the outer pavement's edge,
// then water, and across it the far skyline.
inline constexpr float kEdgeBarrierThickness = 1.0f;
inline constexpr float kEdgeBarrierHeight = 1.1f;  // the concrete; the railing stands on it
inline constexpr float kEdgeRailingHeight = 0.9f;
inline constexpr float kEdgeWaterLevel = -1.2f;
inline constexpr float kSkylineNear = 140.0f;  // from the city's edge to the first far buildings
inline constexpr float kSkylineDepth = 120.0f;

}  // namespace game
