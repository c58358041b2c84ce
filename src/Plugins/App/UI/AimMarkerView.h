#pragma once

#include "Engine/Core/Behaviour.h"

namespace engine {
class Image;
}

namespace game {

class AimAtNearestTarget;
class CharacterArsenal;

// The aiming aid's pick marked where it stands on the screen, while the aid is on and a gun is
// out; nothing while it has none.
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
    CharacterArsenal* _arsenal = nullptr;
};

}  // namespace game
