#pragma once

#include "Engine/Core/Behaviour.h"

namespace engine {
class Image;
}

namespace game {

class AimAtNearestTarget;

// The aiming aid's pick marked where it stands on the screen; nothing while the aid has none.
class AimMarkerView : public engine::Behaviour {
public:
    explicit AimMarkerView(engine::Image* marker);

protected:
    void Awake() override;
    // After the camera has moved this frame, so it sits on what the player sees.
    void LateUpdate() override;

private:
    engine::Image* _marker;
    AimAtNearestTarget* _aim = nullptr;
};

}  // namespace game
