#include "Engine/Animation/TwoBoneIK.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

#include <glm/geometric.hpp>
#include <glm/gtx/norm.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
}

glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float length2 = glm::length2(v);
    return length2 > 1e-12f ? v / std::sqrt(length2) : fallback;
}

}  // namespace

void SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, const glm::vec3& target,
                    const glm::quat& targetRotation, float positionWeight, float rotationWeight) {
    positionWeight = std::clamp(positionWeight, 0.0f, 1.0f);
    rotationWeight = std::clamp(rotationWeight, 0.0f, 1.0f);
    const glm::quat endRotation = end.Rotation();
    if (positionWeight > 0.0f) {
        const glm::vec3 a = upper.Position();
        const glm::vec3 b = lower.Position();
        const glm::vec3 c = end.Position();
        const glm::vec3 t = glm::mix(c, target, positionWeight);
        const float lab = glm::length(b - a);
        const float lcb = glm::length(c - b);
        if (lab > 1e-5f && lcb > 1e-5f) {
            const float eps = 1e-4f;
            const float lat = std::clamp(glm::length(t - a), eps, lab + lcb - eps);
            const glm::vec3 ba = SafeNormalize(a - b, glm::vec3(0, 1, 0));
            const glm::vec3 bc = SafeNormalize(c - b, glm::vec3(0, -1, 0));
            // The elbow angle that makes the chain span lat, by the law of cosines.
            const float elbowNow = AngleBetween(ba, bc);
            const float elbowWanted =
                std::acos(std::clamp((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb), -1.0f, 1.0f));
            // A straight chain has no bend plane of its own: bend forward about the upper bone's side axis.
            const glm::vec3 bendAxis =
                SafeNormalize(glm::cross(bc, ba), upper.Rotation() * glm::vec3(-1, 0, 0));
            lower.SetRotation(glm::angleAxis(elbowNow - elbowWanted, bendAxis) * lower.Rotation());
            // Then swing the whole chain about the upper joint so the end lands on the target.
            const glm::vec3 reached = SafeNormalize(end.Position() - a, glm::vec3(0, -1, 0));
            const glm::vec3 wanted = SafeNormalize(t - a, reached);
            upper.SetRotation(glm::rotation(reached, wanted) * upper.Rotation());
        }
    }
    // The end keeps its world rotation through the chain's turn unless told otherwise.
    end.SetRotation(Slerp(endRotation, targetRotation, rotationWeight));
}

}  // namespace engine
