#pragma once

#include "Plugins/App/Weapons/Hand.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class Fists;
class ITarget;

// One hand's trigger volume. Armed when the punch's damage window opens for its hand, it hurts
// the first attackable body inside it and is spent: one victim per punch.
class MeleeAttackTrigger final : public engine::Behaviour {
public:
    MeleeAttackTrigger(Fists* weapon, game::Hand hand);

    // Arms the trigger outside the punch cycle.
    void Activate(ITarget* owner, float damage);
    bool IsArmed() const { return _owner != nullptr && _canDealDamage; }

protected:
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    Fists* _weapon;
    game::Hand _hand;
    float _damage = 0.0f;
    ITarget* _owner = nullptr;
    bool _canDealDamage = false;
};

}  // namespace game
