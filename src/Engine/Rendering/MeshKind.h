#pragma once

#include <cstdint>

namespace engine {

// The primitive shapes everything is drawn from. Unit sizes: box 1 m cube, sphere 1 m across,
// capsule and cylinder 2 m tall with 0.5 m radius, plane 10 m x 10 m facing +Y; all centred.
enum class MeshKind : std::int32_t { Box = 0, Capsule = 1, Cylinder = 2, Sphere = 3, Plane = 4 };
inline constexpr int kMeshKindCount = 5;

// How a surface answers light. The colour is per instance, so materials stay few and batches
// stay few. Ground is matte but casts no shadow and is drawn after everything standing on it,
// so the large flat areas are only shaded where they show.
enum class Material : std::int32_t { Matte = 0, Glossy = 1, Emissive = 2, Ground = 3 };
inline constexpr int kMaterialCount = 4;
// Materials below this one cast shadows.
inline constexpr int kShadowCasterMaterials = 2;

}  // namespace engine
