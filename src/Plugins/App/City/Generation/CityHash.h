#pragma once

#include <cmath>
#include <cstdint>

namespace game {

// Stable pseudo-random in [0, 1) from a position, so the same city always looks the same.
inline float CityHash(float x, float z, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(std::lround(x * 10.0f)) * 73856093u ^
                      static_cast<std::uint32_t>(std::lround(z * 10.0f)) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h & 0xffffu) / 65536.0f;
}

}  // namespace game
