#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/AnimationCurve.h"

#include <vector>

namespace engine {
class Rigidbody;
}

namespace game {

class Character;
class ITargetRotationLock;

// Turns the character's body toward a look-at point, faster the further it still has to turn.
class RotateRigidbodyTowardsTarget : public engine::Behaviour {
public:
    // angularSpeedByAngularDistance: degrees per second by the remaining angle in degrees.
    RotateRigidbodyTowardsTarget(engine::Transform* lookAt,
                                 engine::AnimationCurve angularSpeedByAngularDistance)
        : _lookAt(lookAt), _angularSpeedByAngularDistance(std::move(angularSpeedByAngularDistance)) {}

    engine::Transform* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(engine::Transform* lookAt) { _lookAt = lookAt; }
    bool ShouldRotate() const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool TooClose() const;

    engine::Handle<engine::Transform> _lookAt;
    engine::AnimationCurve _angularSpeedByAngularDistance;
    Character* _character = nullptr;
    engine::Rigidbody* _rigidbody = nullptr;
    std::vector<ITargetRotationLock*> _locks;
};

}  // namespace game
