/*
 * Splits vectors into components and builds changed copies, leaving the source as it was.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace game {

// Component access for vectors: Deconstruct splits, With replaces the components given.
class VectorExtensions {
public:
    static void Deconstruct(const glm::vec3& vector, float& x, float& y, float& z) {
        x = vector.x;
        y = vector.y;
        z = vector.z;
    }
    static void Deconstruct(const glm::vec2& vector, float& x, float& y) {
        x = vector.x;
        y = vector.y;
    }

    static glm::vec3 With(const glm::vec3& vector, std::optional<float> x = {}, std::optional<float> y = {},
                          std::optional<float> z = {}) {
        // Pass {} to skip a component: (1, 2, 3) with {} for x and 0 for y gives (1, 0, 3), since
        // a given zero still replaces.
        return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
    }
    static glm::vec2 With(const glm::vec2& vector, std::optional<float> x = {}, std::optional<float> y = {}) {
        // With nothing given, the result equals the source.
        return {x.value_or(vector.x), y.value_or(vector.y)};
    }
};

}  // namespace game
