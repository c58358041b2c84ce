#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

class Character;
class CharacterArsenal;
class DangerMemory;
class EasyFsa;
class EasyState;

// Fires the equipped weapon at the live aggressor whenever it is within the weapon's reach (times
// the coefficient) while the machine is in the state above it; the weapon's own rate and
// ammunition rules decide whether a round goes.
class WeaponUseState : public engine::Behaviour {
public:
    explicit WeaponUseState(float maxDistanceCoefficient = 1.0f)
        : _maxDistanceCoefficient(maxDistanceCoefficient) {}

protected:
    void Awake() override;
    void Update() override;

private:
    float _maxDistanceCoefficient;
    EasyFsa* _fsa = nullptr;
    EasyState* _state = nullptr;
    CharacterArsenal* _arsenal = nullptr;
    Character* _character = nullptr;
    DangerMemory* _dangerMemory = nullptr;
};

}  // namespace game
