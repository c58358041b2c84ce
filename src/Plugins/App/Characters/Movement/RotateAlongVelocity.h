#pragma once

#include "Engine/Core/Component.h"

namespace engine {
class Rigidbody;
}

namespace game {

// Faces the body along its velocity (a thrown or flying body).
class RotateAlongVelocity : public engine::Component {
protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Rigidbody* _rigidbody = nullptr;
};

}  // namespace game
