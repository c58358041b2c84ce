#pragma once

#include "Engine/Core/Behaviour.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// Shows the mesh on its object for a moment: muzzle flashes, tracers, impacts.
class Flash final : public engine::Behaviour {
public:
    // A new flash restarts the time.
    void Show(float seconds);
    bool IsShown() const { return _remaining > 0.0f; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::MeshRenderer* _renderer = nullptr;
    float _remaining = 0.0f;
};

}  // namespace game
