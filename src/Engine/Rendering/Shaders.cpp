/*
 * Holds the GLSL 3.30 sources for the surface, shadow, sky, line and screen programs. The surface
 * pair is assembled per variant from a generated prelude and a fixed body, while the other sources
 * are complete constants that carry their own version line. Vertex inputs are bound by explicit
 * location, so the buffer layouts set up in C++ must match these numbers; a mat4 takes four of
 * them, which is why the colour after aModel at 2 sits at 6.
 */
#include "Engine/Rendering/Shaders.h"

#include <string>

namespace engine::shaders {

namespace {

// Variants are chosen by the defines put in front, not by branches: software GL runs both sides
// of a branch whatever the condition, so an unused shadow look-up or highlight costs in full.
const char* const kSurfaceVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uToSun;
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vLight;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    mat3 m = mat3(aModel);
    // Inverse-transpose for rotation times scale, without a per-vertex inverse.
    vec3 inverseScale2 = 1.0 / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal * inverseScale2);
    vWorld = world.xyz;
    vColor = aColor;
#if SHADOWS > 0
    // The shadow look-up starts off the surface, further on faces the sun grazes: no face
    // shadows itself, and the shadow stays at its caster.
    vec3 n = normalize(vNormal);
    float facing = clamp(dot(n, uToSun), 0.0, 1.0);
    vec3 lookup = world.xyz + n * (uShadowNormalOffset * sqrt(1.0 - facing * facing));
    vec4 light = uLightViewProjection * vec4(lookup, 1.0);
    vLight = light.xyz / light.w * 0.5 + 0.5;
#else
    vLight = vec3(0.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

// Sun visibility scales both the diffuse term and the highlight, so a shadowed face, or one turned
// from the sun, gets neither. Points outside the shadow map's unit cube count as lit. The ambient
// light is all sky for a normal pointing up, all ground for one pointing down and an even mix for
// a vertical wall. An emissive value of 0.5 or more skips lighting but not fog. Fog grows with the
// square of density times distance in the exponent: where that product is 1, about 63% of the
// colour is fog.
const char* const kSurfaceFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vLight;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uSpecular;
uniform float uShininess;
uniform float uEmissive;
uniform float uShadowBias;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float SunVisibility() {
#if SHADOWS == 0
    return 1.0;
#else
    if (any(lessThan(vLight, vec3(0.0))) || any(greaterThan(vLight, vec3(1.0)))) return 1.0;
    vec3 at = vec3(vLight.xy, vLight.z - uShadowBias);
#if SHADOWS == 1
    // The linear-filtered comparison blends the four nearest texels.
    return texture(uShadowMap, at);
#else
    // Two such blends a texel apart on the diagonal: across any edge near a texel row or column,
    // where stepping shows, the ramp is as wide as with four blends, at half the fetches.
    float d = uShadowTexel * 0.5;
    return 0.5 * (texture(uShadowMap, at + vec3(-d, -d, 0.0)) + texture(uShadowMap, at + vec3(d, d, 0.0)));
#endif
#endif
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = uCameraPosition - vWorld;
    float distance = length(toEye);
    vec3 colour = vColor.rgb;
    if (uEmissive < 0.5) {
        float slope = max(dot(n, uToSun), 0.0);
        float sun = slope * SunVisibility();
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        colour *= ambient + uSunColor * sun;
#if SPECULAR
        vec3 halfway = normalize(uToSun + toEye / distance);
        colour += uSunColor * (uSpecular * pow(max(dot(n, halfway), 0.0), uShininess) * sun);
#endif
    }
    float fog = 1.0 - exp(-(uFogDensity * distance) * (uFogDensity * distance));
    fragColor = vec4(mix(colour, uFogColor, fog), vColor.a);
}
)";

// GLSL requires the version line ahead of any other code, so the bodies leave it out and this text
// goes in front. The enum's numeric value picks the preprocessor branch: Filtered with a highlight
// gives SHADOWS 2 and SPECULAR 1, so renumbering ShadowLookup changes what is compiled.
std::string SurfacePrelude(const SurfaceVariant& variant) {
    return "#version 330 core\n#define SHADOWS " + std::to_string(static_cast<int>(variant.shadows)) +
           "\n#define SPECULAR " + (variant.specular ? "1" : "0") + "\n";
}

}  // namespace

// Hard and Filtered share the same vertex code, since it only tests for SHADOWS above 0, and the
// highlight has no effect here.
std::string SurfaceVertex(const SurfaceVariant& variant) {
    return SurfacePrelude(variant) + kSurfaceVertexBody;
}

// Build both stages from the same variant: a vertex stage without shadows writes zero to vLight,
// which a shadowed fragment stage would take for a real map position. Uniforms a variant leaves
// unused, such as uShininess without a highlight, may be dropped by the GLSL compiler and then
// have location -1.
std::string SurfaceFragment(const SurfaceVariant& variant) {
    return SurfacePrelude(variant) + kSurfaceFragmentBody;
}

// Reads position and model matrix from the same locations as the surface program, so the same
// instance data can feed both. Its light matrix must equal the one given to the surface pass, or
// look-ups land on the wrong texels.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// No colour is written; the depth comes from rasterisation alone.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// Needs a three-vertex draw and no vertex attributes. Vertex ids 0, 1 and 2 give the corners
// (-1,-1), (3,-1) and (-1,3), whose triangle contains the whole screen. Depth comes out as exactly
// 1, so against a buffer cleared to 1 the depth test must accept equality.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    // One triangle that covers the screen, on the far plane.
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// Unprojects the pixel to the far plane and takes the direction from the camera to it. Splitting
// at the horizon also keeps pow from getting a negative base, which GLSL leaves undefined. Below
// it the ground colour is reached in full at up = -0.25, about 14 degrees down. The sun's glow
// falls to about 0.22 at five degrees from its centre.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = direction.y;
    vec3 sky = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.6)) : mix(uHorizon, uGround, min(-up * 4.0, 1.0));
    float sun = pow(max(dot(direction, uToSun), 0.0), 400.0);
    fragColor = vec4(sky + uSunColor * sun, 1.0);
}
)";

// Positions are already in world space, so there is no model matrix; the colour blends between a
// line's two ends.
const char* const kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kLineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// On a 1280 by 720 screen, pixel (640, 0) maps to (0, -1), the middle of the bottom edge. Every
// vertex has depth 0, so draw order has to settle which quad lies on top.
const char* const kScreenVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    // Lower-left origin pixels to clip space.
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The tint multiplies alpha as well, so a half-transparent tint fades the picture.
const char* const kScreenFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace engine::shaders
