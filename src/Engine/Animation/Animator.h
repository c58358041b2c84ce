#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorParameters.h"
#include "Engine/Animation/HumanBone.h"
#include "Engine/Animation/HumanPose.h"
#include "Engine/Core/Behaviour.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class IAnimationEventReceiver;
class IAnimatorIKReceiver;
class IAnimatorMoveReceiver;
class Transform;

// How much of an evaluation an animator gets (level of detail).
enum class AnimatorDetail { Full, WithoutIK, PoseFrozen };

// Plays a controller's state graphs on a humanoid skeleton under its object. Each frame, in the
// animate phase: transitions, state time, animation events, curves, the pose of every layer
// written onto the bones from their rest pose (so late hooks may offset bones without the
// offsets adding up), the IK pass with a two-bone solve of the hands, and root motion.
// Enabling it again or changing the controller resets parameters and states.
class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(const AnimatorController* controller) : _controller(controller) {}
    ~Animator() override;

    const AnimatorController* Controller() const { return _controller; }
    // Must be built; a different controller resets parameters and states.
    void SetController(const AnimatorController* controller);

    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    float GetFloat(int id) const { return _parameters.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    bool GetBool(int id) const { return _parameters.GetBool(id); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    // A trigger set and not yet used or cleared.
    bool IsTriggerSet(std::string_view name) const { return _parameters.GetBool(StringToHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value);
    // Stays set until a transition uses it; otherwise the next evaluation clears it.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const { return _parameters.Has(StringToHash(name)); }

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);

    // The state playing (or faded into) on a layer.
    bool IsInState(int layerIndex, std::string_view stateName) const;
    std::string_view CurrentStateName(int layerIndex) const;
    float CurrentStateNormalizedTime(int layerIndex) const;
    // Crossing into a state right now (a cross-fade is running).
    bool IsInTransition(int layerIndex) const;

    // The bone objects found under the object by name; nullptr when the skeleton lacks one.
    Transform* GetBoneTransform(HumanBone bone) const {
        return _bones[static_cast<std::size_t>(bone)].transform;
    }
    // Finds the bones again (after building a skeleton under an animator added earlier) and
    // takes their current local poses as the rest pose.
    void RebindBones();

    // IK goals of the layer whose IK pass is running (outside a pass: of the last IK layer).
    // Weights start every pass at 0.
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position);
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    glm::quat GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }

    // Root motion of the last evaluation, in world space.
    const glm::vec3& DeltaPosition() const { return _deltaPosition; }
    const glm::quat& DeltaRotation() const { return _deltaRotation; }
    bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }

    // Back to the controller's defaults and entry states.
    void ResetState();
    // One animate step; the animation subsystem calls it every frame for enabled animators.
    // Less detail leaves out the IK pass, or the pose altogether: states, events, curves and
    // root motion go on, the bones stay where they are.
    void Evaluate(float deltaTime, AnimatorDetail detail = AnimatorDetail::Full);
    // Leaves a frame out, as the level of detail does far from the camera: the next evaluation
    // catches up on the time.
    void Skip(float deltaTime) { _skippedTime += deltaTime; }

    std::uint64_t CreationSerial() const { return _serial; }
    // Enabled animators of every world, in creation order.
    static const std::vector<Animator*>& Active();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bone {
        Transform* transform = nullptr;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct IKGoal {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct LayerRuntime {
        int state = 0;
        float time = 0.0f;
        float previousTime = 0.0f;
        float weight = 1.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        HumanPose fadeFrom;
        HumanPose output;
        std::array<IKGoal, kAvatarIKGoalCount> goals;
    };

    const AnimatorState& StateOf(int layerIndex) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void UpdateTransitions(int layerIndex);
    void Enter(LayerRuntime& layer, int stateIndex, float fadeDuration);
    // False when a receiver reset the animator or switched it off.
    bool FireEvents(int layerIndex);
    void EvaluateLayerPose(int layerIndex, float deltaTime);
    void WriteCurves();
    void ApplyPose();
    void RunIKPass();
    void ApplyRootMotionOf(float deltaTime);
    const IKGoal& Goal(AvatarIKGoal goal) const;
    IKGoal& Goal(AvatarIKGoal goal);
    void WarnUnknown(int id, const char* kind) const;
    void WarnUnknown(std::string_view name, const char* kind) const;

    // The receivers among the object's components, found again when its components change.
    template <class I>
    using ReceiverList = std::vector<std::pair<Component*, I*>>;
    struct Receivers {
        std::uint32_t version = 0;
        bool found = false;
        ReceiverList<IAnimationEventReceiver> events;
        ReceiverList<IAnimatorIKReceiver> ik;
        ReceiverList<IAnimatorMoveReceiver> moves;
    };
    Receivers& FindReceivers();
    // Calls visit on each created receiver of the list, in the object's component order.
    template <class I, class F>
    void ForEachReceiver(ReceiverList<I> Receivers::*list, F&& visit);

    const AnimatorController* _controller = nullptr;
    Receivers _receivers;
    AnimatorParameters _parameters;
    std::vector<LayerRuntime> _layers;
    std::array<Bone, kHumanBoneCount> _bones{};
    HumanPose _pose;
    int _ikLayer = -1;
    glm::vec3 _deltaPosition{0.0f};
    glm::quat _deltaRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _applyRootMotion = true;
    bool _bonesBound = false;
    std::uint32_t _resets = 0;
    std::uint64_t _serial = 0;
    float _skippedTime = 0.0f;
};

}  // namespace engine
