#pragma once

#include <span>
#include <string_view>

namespace engine {

struct QualityLevel {
    std::string_view name;
    int shadowMapSize;     // 0: no shadows
    float shadowDistance;  // metres around the view covered by the shadow map
    bool softShadows;      // shadow edges filtered over several texels, not one
    float coarseBelow;     // round shapes smaller than this fraction of their distance drawn coarse
    float cullScale;       // scales every layer's cull distance
};

// The engine's quality levels, lowest first, and the one in force (process-wide). The renderer
// picks a change up on its next frame.
class QualitySettings {
public:
    static std::span<const QualityLevel> Levels();
    static int Current() { return _current; }
    static const QualityLevel& CurrentLevel() { return Levels()[static_cast<std::size_t>(_current)]; }
    // Throws ArgumentOutOfRangeException for an index outside Levels().
    static void Set(int index);

private:
    static inline int _current = 2;
};

}  // namespace engine
