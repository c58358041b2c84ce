#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The bones of a humanoid skeleton the animator poses. Parents come before their children.
enum class HumanBone : std::int32_t {
    Hips = 0,
    Spine = 1,
    Chest = 2,
    Head = 3,
    LeftShoulder = 4,
    LeftUpperArm = 5,
    LeftLowerArm = 6,
    LeftHand = 7,
    RightShoulder = 8,
    RightUpperArm = 9,
    RightLowerArm = 10,
    RightHand = 11,
    LeftUpperLeg = 12,
    LeftLowerLeg = 13,
    LeftFoot = 14,
    RightUpperLeg = 15,
    RightLowerLeg = 16,
    RightFoot = 17,
};
inline constexpr int kHumanBoneCount = 18;

// The object name a skeleton gives the bone, and the bone it hangs from (Hips has none: -1).
std::string_view HumanBoneName(HumanBone bone);
int HumanBoneParent(HumanBone bone);

// A set of bones, one bit each: what a layer overrides.
using HumanBoneMask = std::uint32_t;
inline constexpr HumanBoneMask kAllHumanBones = (1u << kHumanBoneCount) - 1u;
constexpr HumanBoneMask BoneBit(HumanBone bone) {
    return 1u << static_cast<int>(bone);
}
// Chest, shoulders, arms and hands: the upper body an arms layer takes over.
HumanBoneMask UpperBodyMask();

enum class AvatarIKGoal : std::int32_t { LeftHand = 0, RightHand = 1 };
inline constexpr int kAvatarIKGoalCount = 2;

}  // namespace engine
