#pragma once

#include <cstdint>

namespace engine {

// RGBA in bytes, as stored in textures and vertex colours.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
