#pragma once

namespace engine::shaders {

// Lit instanced surfaces with sun, hemisphere ambient, shadow map and fog.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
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
