#pragma once

#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"

namespace game {

class CharacterInVehicle;

// In its states the character does not stay in a car: seated, he gets out (a fighter leaving his
// wheel to face whoever shot at him).
class ExitCarState final : public EasyStateBehaviour {
public:
    bool UpdateEnabled() const override { return true; }

protected:
    void OnAwaken() override;
    void OnUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
