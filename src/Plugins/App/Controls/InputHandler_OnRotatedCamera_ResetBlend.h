#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"

namespace game {

class BlendTowardsCar;
class InputHandler;

// Each camera turn by the player puts the swing behind the car on its object back to waiting.
class InputHandler_OnRotatedCamera_ResetBlend : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    BlendTowardsCar* _blendTowardsCar = nullptr;
    engine::Handle<InputHandler> _inputHandler;
    engine::SubscriptionId _subscription{};
};

}  // namespace game
