/*
 * Declares a pick-up condition that holds while the character above it is alive.
 */
#pragma once

#include "Plugins/App/PickUps/IPickUpCondition.h"

#include "Engine/Core/Component.h"

namespace game {

class Character;

// The dead pick nothing up.
class PickUpCondition_CharacterIsAlive final : public engine::Component, public IPickUpCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    // Filled in by Awake; IsMet dereferences it without a check.
    Character* _character = nullptr;
};

}  // namespace game
