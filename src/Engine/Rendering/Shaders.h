#pragma once

#include <string>

namespace engine::shaders {

enum class ShadowLookup { None = 0, Hard = 1, Filtered = 2 };
inline constexpr int kShadowLookupCount = 3;

// What a surface program computes: its shadow look-up, and a sun highlight or none.
struct SurfaceVariant {
    ShadowLookup shadows = ShadowLookup::Hard;
    bool specular = false;
};

// Lit instanced surfaces with sun, hemisphere ambient, shadow map and fog.
std::string SurfaceVertex(const SurfaceVariant& variant);
std::string SurfaceFragment(const SurfaceVariant& variant);
// Depth only, from the sun.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Gradient sky behind everything.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Coloured world-space lines.
extern const char* const kLineVertex;
extern const char* const kLineFragment;
// Screen-space textured, tinted quads (UI, text, labels).
extern const char* const kScreenVertex;
extern const char* const kScreenFragment;

}  // namespace engine::shaders
