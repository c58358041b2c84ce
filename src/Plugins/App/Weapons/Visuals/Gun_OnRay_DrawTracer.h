#pragma once

#include "Plugins/App/Weapons/IWeaponConstructor.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace game {

class Flash;
class Gun;

// Draws each ray of the gun above it from the muzzle to what it struck (or to the end of the
// cast), with a spark where it struck. Rays take the tracers in turn, so a shotgun with a tracer
// per pellet shows its whole blast; rapid fire with one tracer shows the latest ray.
class Gun_OnRay_DrawTracer final : public engine::Behaviour, public IWeaponConstructor {
public:
    struct Trace {
        Flash* tracer = nullptr;
        Flash* impact = nullptr;
    };

    explicit Gun_OnRay_DrawTracer(std::vector<Trace> traces);

    void Construct() override;

protected:
    void Awake() override { Construct(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(const glm::vec3& from, const glm::vec3& to);

    std::vector<Trace> _traces;
    std::size_t _current = 0;
    bool _struck = false;  // the current ray hit something
    Gun* _gun = nullptr;
    engine::SubscriptionId _onShot;
    engine::SubscriptionId _onHit;
    engine::SubscriptionId _onMissed;
};

}  // namespace game
