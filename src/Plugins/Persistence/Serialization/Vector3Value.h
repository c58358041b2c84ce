#pragma once

namespace game {

// A stored point or rotation; the models know nothing of the engine's maths.
struct Vector3Value {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Vector3Value&, const Vector3Value&) = default;
};

}  // namespace game
