#pragma once

#include "Engine/Animation/HumanBone.h"

#include <array>

namespace engine {

class Transform;
class World;

// Sizes of a standing humanoid, metres. The rest pose stands upright with the arms hanging.
struct HumanProportions {
    float hipsHeight = 0.95f;
    float spineLength = 0.2f;
    float chestLength = 0.3f;  // chest bone to the base of the neck
    float headOffset = 0.12f;  // neck base to the head bone
    float shoulderWidth = 0.4f;
    float upperArmLength = 0.3f;
    float lowerArmLength = 0.27f;
    float hipWidth = 0.2f;
    float upperLegLength = 0.45f;
    float lowerLegLength = 0.42f;
};

// Creates the bone objects, named for the animator, under root; returns them by bone.
std::array<Transform*, kHumanBoneCount> BuildHumanSkeleton(World& world, Transform& root,
                                                           const HumanProportions& proportions = {});

}  // namespace engine
