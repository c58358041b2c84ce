/*
 * Resets, turns and blends poses held as one rotation per bone plus a hips offset.
 */
#include "Engine/Animation/HumanPose.h"

#include "Engine/Math/Rotation.h"

#include <glm/common.hpp>

namespace engine {

void HumanPose::Reset() {
    rotations.fill(kIdentityRotation);
    hipsOffset = glm::vec3(0.0f);
}

void HumanPose::Rotate(HumanBone bone, float pitch, float yaw, float roll) {
    glm::quat& rotation = (*this)[bone];
    // Multiplying on the right applies the new turn in the bone's already rotated frame, so the
    // order of calls matters.
    rotation = rotation * Euler(pitch, yaw, roll);
}

void BlendPose(HumanPose& into, const HumanPose& target, float weight, HumanBoneMask mask) {
    if (weight <= 0.0f) return;
    // Weights above 1 are capped so the blend cannot overshoot the target.
    weight = glm::min(weight, 1.0f);
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if ((mask & (1u << b)) == 0) continue;
        into.rotations[b] = Slerp(into.rotations[b], target.rotations[b], weight);
    }
    if (mask & BoneBit(HumanBone::Hips))
        into.hipsOffset = glm::mix(into.hipsOffset, target.hipsOffset, weight);
}

}  // namespace engine
