#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Process-wide layer settings: 32 named layers and which pairs of layers
// collide. Queries take masks of these layers.
class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Bit i is set when the layer collides with layer i.
    static std::uint32_t LayerCollisionMask(int layer);

    static void SetLayerName(int layer, std::string name);
    static const std::string& LayerToName(int layer);  // "" for an unnamed layer
    static int NameToLayer(std::string_view name);     // -1 when no layer has that name
    // Mask of the named layers; an unknown name throws.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);

    // Back to one "Default" layer and everything colliding (tests, scene reset).
    static void ResetLayers();

    // Changes whenever the collision matrix changes, so worlds can refresh their pairs.
    static std::uint64_t MatrixVersion();
};

}  // namespace engine
