#pragma once

#include "Plugins/App/Weapons/IWeaponConstructor.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <glm/vec3.hpp>

namespace game {

class Gun;

// Base of the small components that react to each shot of the gun above them. Wired once, by
// the arsenal or when created, whichever comes first; listens while enabled.
class Gun_OnShot_Base : public engine::Behaviour, public IWeaponConstructor {
public:
    void Construct() final;

protected:
    void Awake() override { Construct(); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnShot(const glm::vec3& origin, const glm::vec3& direction) = 0;
    virtual void OnConstruct() {}

    game::Gun& Gun() const { return *_gun; }

private:
    game::Gun* _gun = nullptr;
    engine::SubscriptionId _onShot;
    bool _constructed = false;
};

}  // namespace game
