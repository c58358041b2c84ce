/*
 * Builds keyed curves and samples them. The factories all end in the constructor that sorts the
 * keys by time, and Evaluate relies on that order for its binary search.
 */
#include "Engine/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; inside a curve such a pair makes a
    // jump, and the later key's value holds at that time.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(std::initializer_list<Point> points) {
    return Linear(std::vector<Point>(points));
}

AnimationCurve AnimationCurve::Linear(std::vector<Point> points) {
    // Slopes are taken between neighbours, so the points must be in order before the constructor
    // sorts.
    std::stable_sort(points.begin(), points.end(),
                     [](const Point& a, const Point& b) { return a.time < b.time; });
    auto slope = [](const Point& a, const Point& b) {
        // Points at the same time get slope 0 instead of a division by zero.
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
    };
    std::vector<Key> keys;
    keys.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Key key{points[i].time, points[i].value, 0.0f, 0.0f};
        if (i > 0) key.inTangent = slope(points[i - 1], points[i]);
        if (i + 1 < points.size()) key.outTangent = slope(points[i], points[i + 1]);
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear({{timeStart, value}, {timeEnd, value}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // Written as negations so that a NaN time returns the first value. Past both checks, a key
    // exists on either side and the span is above zero.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (!(time < _keys.back().time)) return _keys.back().value;

    // First key strictly after time; its predecessor starts the segment.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights; tangents are per unit of time, hence the factor span. EaseInOut(0, 0, 2,
    // 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
