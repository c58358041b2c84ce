#pragma once

#include "Plugins/App/Animations/CharacterIK.h"
#include "Plugins/App/Animations/CharacterReloadAnimation.h"
#include "Plugins/App/Characters/Visuals/HumanoidControllers.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <span>

namespace engine {
class GameObject;
}

namespace game {

class AppearanceConfig;

struct CharacterAnimationSettings {
    float animationAcceleration = 20.0f;  // m/s per second of the blend speeds: the legs stop with the body
    float armsLayerWeightSpeed = 2.0f;
    float offsetAngularSpeed = 90.0f;
    float doorOpenValueSpeed = 2.0f;
    CharacterIK::Settings ik;
    CharacterReloadAnimation::Settings reload;
    glm::vec3 leftShoulderOffset{0.0f};
    glm::quat punchRightOffset{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat punchLeftOffset{1.0f, 0.0f, 0.0f, 0.0f};
};

// The animated body of a person and what drives it, added while the person's template is built.
// AddBody hides the template's capsule look and comes before the weapons, so they go into the
// right hand; Add comes after the weapons and, for people who use cars, after the car kit.
class CharacterAnimationKit {
public:
    static engine::GameObject& AddBody(engine::GameObject& person, HumanoidRole role,
                                       std::span<const AppearanceConfig* const> appearances);
    // The drivers, the IK aiming at the person's child "LookAt", its locks and the punch twist.
    static void Add(engine::GameObject& person, const CharacterAnimationSettings& settings = {});
};

}  // namespace game
