/*
 * Turns body measurements into a tree of bone objects. It first fills a table of offsets, each
 * relative to the parent bone, then creates the objects in enum order and places them from that
 * table.
 */
#include "Engine/Animation/HumanSkeleton.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {

std::array<Transform*, kHumanBoneCount> BuildHumanSkeleton(World& world, Transform& root,
                                                           const HumanProportions& p) {
    std::array<glm::vec3, kHumanBoneCount> offsets{};
    auto at = [&](HumanBone bone) -> glm::vec3& { return offsets[static_cast<std::size_t>(bone)]; };
    const float halfShoulders = p.shoulderWidth * 0.5f;
    at(HumanBone::Hips) = {0, p.hipsHeight, 0};
    at(HumanBone::Spine) = {0, 0.05f, 0};
    at(HumanBone::Chest) = {0, p.spineLength, 0};
    // With the default sizes the chest is at 0.95 + 0.05 + 0.2 = 1.2 above the root, and the head
    // at 1.2 + 0.42 = 1.62.
    at(HumanBone::Head) = {0, p.chestLength + p.headOffset, 0};
    at(HumanBone::LeftShoulder) = {-0.05f, p.chestLength - 0.05f, 0};
    at(HumanBone::RightShoulder) = {0.05f, p.chestLength - 0.05f, 0};
    // The shoulder bone already sits 0.05 out from the centre, so that is taken off here. For a
    // width of 0.4 the arm joint ends at 0.05 + 0.15 = 0.2, half the width.
    at(HumanBone::LeftUpperArm) = {-(halfShoulders - 0.05f), 0, 0};
    at(HumanBone::RightUpperArm) = {halfShoulders - 0.05f, 0, 0};
    at(HumanBone::LeftLowerArm) = at(HumanBone::RightLowerArm) = {0, -p.upperArmLength, 0};
    at(HumanBone::LeftHand) = at(HumanBone::RightHand) = {0, -p.lowerArmLength, 0};
    at(HumanBone::LeftUpperLeg) = {-p.hipWidth * 0.5f, -0.05f, 0};
    at(HumanBone::RightUpperLeg) = {p.hipWidth * 0.5f, -0.05f, 0};
    at(HumanBone::LeftLowerLeg) = at(HumanBone::RightLowerLeg) = {0, -p.upperLegLength, 0};
    at(HumanBone::LeftFoot) = at(HumanBone::RightFoot) = {0, -p.lowerLegLength, 0};

    std::array<Transform*, kHumanBoneCount> bones{};
    for (int b = 0; b < kHumanBoneCount; ++b) {
        const auto bone = static_cast<HumanBone>(b);
        const int parent = HumanBoneParent(bone);
        // Parents have lower numbers than their children, so this entry is already set; a child
        // placed before its parent would dereference null.
        Transform& parentTransform = parent < 0 ? root : *bones[parent];
        GameObject& object = world.CreateGameObject(std::string(HumanBoneName(bone)), &parentTransform);
        object.GetTransform().SetLocalPosition(offsets[b]);
        bones[b] = &object.GetTransform();
    }
    return bones;
}

}  // namespace engine
