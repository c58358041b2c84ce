#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/App/Shared/Updates/ILateUpdatable.h"
#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Animation/AnimatorReceivers.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class IIKLock;
class ILookAtCondition;
class ILookAtLock;

// On top of whatever the animator plays: turns the chest toward the look-at point within speed
// and angle limits, and puts the hands on their targets (weapon grips) with weights that change
// smoothly. Locks and conditions anywhere under the character switch either part off.
class CharacterIK : public engine::Behaviour,
                    public IInitializable,
                    public IUpdatable,
                    public ILateUpdatable,
                    public engine::IAnimatorIKReceiver {
public:
    struct Settings {
        float angularSpeed = 90.0f;  // degrees per second
        float weightSpeed = 1.0f;    // per second
        float weightIncreaseSpeedFactor = 1.0f;
        float minAngularDifferenceToSnap = 90.0f;
        float maxRotation = 60.0f;
    };

    CharacterIK() = default;
    explicit CharacterIK(const Settings& settings) : _settings(settings) {}

    bool LookAtActive = true;
    engine::Transform* LookAt = nullptr;
    glm::quat RotationOffset{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 LeftShoulderOffset{0.0f};
    engine::Transform* LeftHand = nullptr;
    engine::Transform* RightHand = nullptr;

    // The chest takes the animation pose on the next late pass instead of turning there.
    void ResetLook() { _reset = true; }
    bool IsLookAtLocked() const;
    bool IsLeftHandLocked() const;
    bool IsRightHandLocked() const;
    float LeftIkWeight() const { return _leftIkWeight; }
    float RightIkWeight() const { return _rightIkWeight; }
    // The chest rotation being tracked, relative to its parent, before the offset.
    const glm::quat& ChestRotation() const { return _chestRotation; }

    // A respawned character looks nowhere until it equips a weapon.
    void Initialize() override { LookAtActive = false; }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnAnimatorIK(int layerIndex) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void GatherOnce();
    bool LookAtConditionsMet() const;
    // False when the look-at point gives no facing (at the chest or straight above or below it).
    bool TryGetAim(glm::quat& aim) const;

    Settings _settings;
    bool _reset = false;
    engine::Animator* _animator = nullptr;
    engine::Transform* _chest = nullptr;
    engine::Transform* _leftShoulder = nullptr;
    glm::quat _chestRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _gathered = false;
    std::vector<ILookAtLock*> _lookAtLocks;
    std::vector<IIKLock*> _ikLocks;
    std::vector<ILookAtCondition*> _lookAtConditions;
    float _leftIkWeight = 0.0f;
    float _rightIkWeight = 0.0f;
};

}  // namespace game
