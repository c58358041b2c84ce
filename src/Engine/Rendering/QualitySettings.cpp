#include "Engine/Rendering/QualitySettings.h"

#include "Engine/Core/Errors.h"

#include <array>
#include <string>

namespace engine {
namespace {

// Each level draws less than the one above: a quarter of the shadow texels over a shorter reach,
// hard shadow edges, coarse round shapes from nearer by and small things culled sooner.
constexpr std::array<QualityLevel, 3> kLevels{{
    {"Low", 0, 0.0f, false, 0.03f, 0.6f},
    {"Medium", 512, 50.0f, false, 0.02f, 0.8f},
    {"High", 1024, 80.0f, true, 0.012f, 1.0f},
}};

}  // namespace

std::span<const QualityLevel> QualitySettings::Levels() {
    return kLevels;
}

void QualitySettings::Set(int index) {
    if (index < 0 || index >= static_cast<int>(kLevels.size())) {
        throw ArgumentOutOfRangeException("index", "Quality level index is out of range.",
                                          std::to_string(index));
    }
    _current = index;
}

}  // namespace engine
