/*
 * Answers name and parent lookups from one constant table and builds the upper body bone set.
 */
#include "Engine/Animation/HumanBone.h"

#include <array>

namespace engine {

namespace {

struct BoneInfo {
    std::string_view name;
    int parent;
};

// The row number is the HumanBone value, so rows must stay in enum order. LeftHand is row 7 and
// its parent 6 is LeftLowerArm.
constexpr std::array<BoneInfo, kHumanBoneCount> kBones{{
    {"Hips", -1},
    {"Spine", 0},
    {"Chest", 1},
    {"Head", 2},
    {"LeftShoulder", 2},
    {"LeftUpperArm", 4},
    {"LeftLowerArm", 5},
    {"LeftHand", 6},
    {"RightShoulder", 2},
    {"RightUpperArm", 8},
    {"RightLowerArm", 9},
    {"RightHand", 10},
    {"LeftUpperLeg", 0},
    {"LeftLowerLeg", 12},
    {"LeftFoot", 13},
    {"RightUpperLeg", 0},
    {"RightLowerLeg", 15},
    {"RightFoot", 16},
}};

}  // namespace

std::string_view HumanBoneName(HumanBone bone) {
    return kBones.at(static_cast<std::size_t>(bone)).name;
}

int HumanBoneParent(HumanBone bone) {
    return kBones.at(static_cast<std::size_t>(bone)).parent;
}

HumanBoneMask UpperBodyMask() {
    HumanBoneMask mask = BoneBit(HumanBone::Chest);
    // Relies on the arm bones being contiguous, 4 to 11. With Chest the mask is 0xFF4; Head, bit
    // 3, stays out.
    for (int b = static_cast<int>(HumanBone::LeftShoulder); b <= static_cast<int>(HumanBone::RightHand); ++b)
        mask |= 1u << b;
    return mask;
}

}  // namespace engine
