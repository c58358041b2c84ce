#pragma once

#include "Plugins/App/PickUps/IPickUpCondition.h"

#include "Engine/Core/Component.h"

namespace game {

class CharacterInVehicle;

// Nothing is picked up from a seat, nor while getting in or out.
class PickUpCondition_NotInVehicle final : public engine::Component, public IPickUpCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    CharacterInVehicle* _passenger = nullptr;
};

}  // namespace game
