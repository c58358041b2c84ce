#pragma once

#include <cstdint>

namespace engine {

// The primitive shapes everything is drawn from. Unit sizes: box 1 m cube, sphere 1 m across,
// capsule and cylinder 2 m tall with 0.5 m radius, plane 10 m x 10 m facing +Y; all centred.
enum class MeshKind : std::int32_t { Box = 0, Capsule = 1, Cylinder = 2, Sphere = 3, Plane = 4 };
inline constexpr int kMeshKindCount = 5;

// How a surface answers light. The colour is per instance, so materials stay few and batches
// stay few. Glass is glossy detail on a wall (windows) and Ground the large flat areas: neither
// casts a shadow. Glass is drawn after the walls, so the windows of buildings hidden behind nearer
// ones are not shaded (in a street most of them); ground last, so it is only shaded where nothing
// stands on it.
enum class Material : std::int32_t { Matte = 0, Glossy = 1, Glass = 2, Emissive = 3, Ground = 4 };
inline constexpr int kMaterialCount = 5;
// Materials below this one cast shadows.
inline constexpr int kShadowCasterMaterials = 2;

}  // namespace engine
