#include "Engine/Rendering/QualitySettings.h"

#include "Engine/Core/Errors.h"

#include <array>
#include <string>

namespace engine {
namespace {

constexpr std::array<QualityLevel, 3> kLevels{{
    {"Low", 0, 0.0f},
    // Each level draws less than the one above: a quarter of the shadow texels over a shorter reach.
    {"Medium", 512, 50.0f},
    {"High", 1024, 80.0f},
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
