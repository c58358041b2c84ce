/*
 * Holds a colour as four floats, opaque white by default; bytes are divided by 255 without any
 * gamma conversion.
 */
#pragma once

#include <cstdint>

namespace engine {

// Linear RGBA in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
