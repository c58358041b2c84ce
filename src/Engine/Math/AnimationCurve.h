#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A curve of keys joined by cubic Hermite segments, as designers draw them.
// Before the first key it holds the first value, after the last the last.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        // Slopes (value per time) arriving at and leaving the key; an
        // infinite slope holds the earlier value until the next key.
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    struct Point {
        float time = 0.0f;
        float value = 0.0f;
    };

    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Key> keys);

    // Straight segments through the points (each key's tangents point at its neighbours).
    static AnimationCurve Linear(std::initializer_list<Point> points);
    static AnimationCurve Linear(std::vector<Point> points);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Smooth S-shape with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
