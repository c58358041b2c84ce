#pragma once

#include <array>
#include <string>

namespace game {

// How hard a mission is: picks its reward and the colour of its marker.
enum class Hardness { Easy = 0, Normal = 1, Difficult = 2 };

namespace HardnessExt {

// "Easy", "Normal", "Difficult"; another value throws out of range for "hardness".
std::string GetText(Hardness hardness);
// Red, green, blue, alpha: blue, yellow, red; another value throws as GetText.
std::array<float, 4> GetColor(Hardness hardness);

}  // namespace HardnessExt

}  // namespace game
