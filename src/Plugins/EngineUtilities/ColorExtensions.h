/*
 * Splits colours into channels and builds changed copies, with matching overloads for float and
 * byte colours.
 */
#pragma once

#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/Color32.h"

#include <cstdint>
#include <optional>

namespace game {

// Channel access for float and byte colours: Deconstruct splits, With replaces the channels given.
class ColorExtensions {
public:
    // The outputs are written one by one while the colour is still being read, so they must not
    // refer to its own channels in another order.
    static void Deconstruct(const engine::Color& color, float& r, float& g, float& b, float& a) {
        r = color.r;
        g = color.g;
        b = color.b;
        a = color.a;
    }
    static void Deconstruct(const engine::Color32& color, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b,
                            std::uint8_t& a) {
        r = color.r;
        g = color.g;
        b = color.b;
        a = color.a;
    }

    static engine::Color With(engine::Color color, std::optional<float> r = {}, std::optional<float> g = {},
                              std::optional<float> b = {}, std::optional<float> a = {}) {
        // An empty optional keeps the old channel, while a given zero counts as a value: {1, 0.5,
        // 0, 1} with only a = 0 becomes {1, 0.5, 0, 0}.
        return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
    }
    static engine::Color32 With(engine::Color32 color, std::optional<std::uint8_t> r = {},
                                std::optional<std::uint8_t> g = {}, std::optional<std::uint8_t> b = {},
                                std::optional<std::uint8_t> a = {}) {
        return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
    }
};

}  // namespace game
