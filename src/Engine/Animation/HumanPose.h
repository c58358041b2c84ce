#pragma once

#include "Engine/Animation/HumanBone.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace engine {

// A pose relative to the skeleton's rest pose: a local rotation per bone applied on top of the
// rest rotation, and an offset of the hips from their rest position.
struct HumanPose {
    std::array<glm::quat, kHumanBoneCount> rotations;
    glm::vec3 hipsOffset{0.0f};

    HumanPose() { rotations.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

    glm::quat& operator[](HumanBone bone) { return rotations[static_cast<std::size_t>(bone)]; }
    const glm::quat& operator[](HumanBone bone) const { return rotations[static_cast<std::size_t>(bone)]; }

    void Reset();
    // Turns the bone further by Euler degrees (x pitch, y yaw, z roll).
    void Rotate(HumanBone bone, float pitch, float yaw = 0.0f, float roll = 0.0f);
};

// Moves `into` toward `target` by weight (0 keeps `into`, 1 gives `target`) on the masked bones;
// the hips offset follows when the hips are in the mask.
void BlendPose(HumanPose& into, const HumanPose& target, float weight, HumanBoneMask mask = kAllHumanBones);

}  // namespace engine
