#pragma once

#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"

namespace game {

class CharacterInVehicle;
class DangerMemory;

// In its states a seated character who shares the car with someone who may attack him gets out and
// remembers that one as his aggressor.
class StateBehaviour_ExitCarDrivingWithEnemy final : public EasyStateBehaviour {
public:
    bool UpdateEnabled() const override { return true; }

protected:
    void OnAwaken() override;
    void OnUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
    DangerMemory* _dangerMemory = nullptr;
};

}  // namespace game
