#pragma once

#include "Plugins/App/Animations/IArmsLayerCondition.h"
#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {
class Animator;
}

namespace game {

class CharacterArsenal;
class CharacterIK;

// Hands on the equipped weapon's grips, aiming while armed, and the two-handed aim pose for
// weapons with a grip for the left hand.
class CharacterWeaponEquipmentAnimation : public engine::Behaviour,
                                          public IUpdatable,
                                          public IArmsLayerCondition {
public:
    explicit CharacterWeaponEquipmentAnimation(CharacterIK* ik,
                                               glm::vec3 leftShoulderOffset = glm::vec3(0.0f))
        : _ik(ik), _leftShoulderOffset(leftShoulderOffset) {}

    bool IsMet() const override;
    void OnUpdate() override;

protected:
    void Awake() override;

private:
    CharacterIK* _ik;
    glm::vec3 _leftShoulderOffset;
    CharacterArsenal* _arsenal = nullptr;
    engine::Animator* _animator = nullptr;
};

}  // namespace game
