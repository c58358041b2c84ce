#pragma once

#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"

#include <vector>

namespace game {

class CharacterIK;
class IWeightedRotationOffset;

// Blends the weighted chest offsets below it (their weights capped at 1 in total, first come
// first served) and turns the IK's offset toward the blend.
class WeightedRotationOffsetManager : public engine::Behaviour, public IUpdatable {
public:
    explicit WeightedRotationOffsetManager(float angularSpeed = 90.0f) : _angularSpeed(angularSpeed) {}

    void OnUpdate() override;

protected:
    void Awake() override;

private:
    float _angularSpeed;  // degrees per second
    CharacterIK* _ik = nullptr;
    std::vector<IWeightedRotationOffset*> _offsets;
};

}  // namespace game
