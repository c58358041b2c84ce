/*
 * Pairs a constant chest rotation for each hand with the fists that choose between them, for the
 * offset manager to blend.
 */
#pragma once

#include "Plugins/App/Animations/RotationOffset/IWeightedRotationOffset.h"

#include "Engine/Core/Component.h"

namespace game {

class Fists;

// A punch twists the chest toward the punching hand.
class WeightedRotationOffset_Fists : public engine::Component, public IWeightedRotationOffset {
public:
    WeightedRotationOffset_Fists(const Fists* fists, glm::quat rightOffset, glm::quat leftOffset)
        : _fists(fists), _rightOffset(rightOffset), _leftOffset(leftOffset) {}

    float Weight() const override;
    glm::quat Offset() const override;

protected:
    void Awake() override;

private:
    const Fists* _fists;
    // Used for every hand value other than Left.
    glm::quat _rightOffset;
    glm::quat _leftOffset;
};

}  // namespace game
