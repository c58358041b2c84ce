#pragma once

#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

class CharacterInVehicle;
class IArmsLayerCondition;

// Fades the arms layer in while anything below asks for it (aiming with both hands, reloading),
// and out in a car seat.
class CharacterArmsLayer : public engine::Behaviour, public IUpdatable {
public:
    explicit CharacterArmsLayer(float weightSpeed = 2.0f) : _weightSpeed(weightSpeed) {}

    void OnUpdate() override;

protected:
    void Awake() override;

private:
    bool Wanted() const;

    float _weightSpeed;  // per second
    CharacterInVehicle* _characterInVehicle = nullptr;
    engine::Animator* _animator = nullptr;
    int _armsLayerId = -1;
    std::vector<IArmsLayerCondition*> _conditions;
};

}  // namespace game
