#pragma once

#include "Engine/Animation/AnimatorParameters.h"
#include "Engine/Animation/HumanPose.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace engine {

// What a clip sees when it poses the skeleton.
struct ClipContext {
    float time = 0.0f;            // seconds into the clip, wrapped for loops, held at the end otherwise
    float normalizedTime = 0.0f;  // time / length
    const AnimatorParameters* parameters = nullptr;

    float Float(int parameterId) const { return parameters ? parameters->GetFloat(parameterId) : 0.0f; }
    bool Bool(int parameterId) const { return parameters && parameters->GetBool(parameterId); }
};

// Writes a pose for the moment in `context` into a pose already reset to the rest pose.
using PoseFunction = std::function<void(const ClipContext& context, HumanPose& pose)>;

// One key of a keyframed clip: the whole pose at a time.
struct PoseKey {
    float time = 0.0f;
    HumanPose pose;
};

// Motion is code: a procedural pose function, or keys joined by spherical interpolation.
struct AnimationClip {
    float length = 1.0f;
    bool loop = true;
    PoseFunction pose;
    // Root motion while the clip plays, in the object's own frame.
    glm::vec3 rootVelocity{0.0f};  // metres per second
    float rootTurnSpeed = 0.0f;    // degrees per second about up

    static AnimationClip Procedural(float length, bool loop, PoseFunction pose);
    // Keys in time order; the clip lasts until the last key, a loop joins it back to the first.
    static AnimationClip Keyframed(std::vector<PoseKey> keys, bool loop);
};

}  // namespace engine
