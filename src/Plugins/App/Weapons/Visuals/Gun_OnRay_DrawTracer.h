#pragma once

#include "Plugins/App/Weapons/IWeaponConstructor.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <glm/vec3.hpp>

namespace game {

class Flash;
class Gun;

// Draws each ray of the gun above it from the muzzle to what it struck (or to the end of the
// cast), with a spark where it struck. One tracer object: rapid fire shows the latest ray.
class Gun_OnRay_DrawTracer final : public engine::Behaviour, public IWeaponConstructor {
public:
    Gun_OnRay_DrawTracer(Flash* tracer, Flash* impact);

    void Construct() override;

protected:
    void Awake() override { Construct(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(const glm::vec3& from, const glm::vec3& to);

    Flash* _tracer;
    Flash* _impact;
    Gun* _gun = nullptr;
    engine::SubscriptionId _onHit;
    engine::SubscriptionId _onMissed;
};

}  // namespace game
