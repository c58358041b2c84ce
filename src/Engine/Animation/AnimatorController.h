#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorParameters.h"
#include "Engine/Animation/HumanBone.h"
#include "Engine/Math/AnimationCurve.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode : std::int32_t {
    If = 0,
    IfNot = 1,
    Greater = 2,
    Less = 3,
    Equals = 4,
    NotEqual = 5
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    int parameterIndex = -1;  // resolved by Build
};

// Taken when every condition holds and, with an exit time, once the state's normalised time
// reached it. A trigger among the conditions is used up by taking the transition.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0.15f;            // cross-fade seconds
    bool canTransitionToSelf = false;  // any-state transitions only
    int destinationIndex = -1;         // resolved by Build

    AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                             float threshold = 0.0f);
    AnimatorTransition& WhenNot(std::string parameter) {
        return When(std::move(parameter), AnimatorConditionMode::IfNot);
    }
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& Duration(float seconds);
    AnimatorTransition& ToSelf();
};

struct AnimatorEventDefinition {
    float time = 0.0f;  // clip seconds
    std::string name;
};

// A curve over clip seconds written into a float parameter while its state plays.
struct AnimatorCurveDefinition {
    std::string parameter;
    AnimationCurve curve;
    int parameterIndex = -1;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    AnimationClip clip;
    float speed = 1.0f;
    std::string speedParameter;  // optional: a float multiplying the speed
    int speedParameterIndex = -1;
    std::vector<AnimatorEventDefinition> events;
    std::vector<AnimatorCurveDefinition> curves;
    std::deque<AnimatorTransition> transitions;  // stable references while building

    AnimatorTransition& AddTransition(std::string destination);
    AnimatorState& Event(float time, std::string eventName);
    AnimatorState& Curve(std::string parameter, AnimationCurve curve);
    AnimatorState& Speed(float multiplier, std::string parameter = {});
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    HumanBoneMask mask = kAllHumanBones;
    bool ikPass = false;
    std::deque<AnimatorState> states;  // the first is the entry state
    std::deque<AnimatorTransition> anyStateTransitions;

    AnimatorState& AddState(std::string name, AnimationClip clip);
    AnimatorTransition& AddAnyStateTransition(std::string destination);
    int StateIndex(std::string_view name) const;
};

// A shared asset: parameters, layers and their state graphs. Build once after describing it;
// animators take only built controllers.
class AnimatorController {
public:
    explicit AnimatorController(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f) {
        return AddParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
    }
    AnimatorController& AddBool(std::string name, bool defaultValue = false) {
        return AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
    }
    AnimatorController& AddTrigger(std::string name) {
        return AddParameter(std::move(name), AnimatorParameterType::Trigger);
    }
    AnimatorLayer& AddLayer(std::string name, float defaultWeight = 1.0f,
                            HumanBoneMask mask = kAllHumanBones);

    // Resolves every name; throws ArgumentException naming what is missing or misused.
    void Build();
    bool IsBuilt() const { return _built; }

    const std::vector<AnimatorParameterDefinition>& Parameters() const { return _parameters; }
    const std::deque<AnimatorLayer>& Layers() const { return _layers; }
    // Every float parameter some state drives by a curve.
    const std::vector<int>& CurveParameterIndices() const { return _curveParameters; }
    int ParameterIndex(std::string_view name) const;

private:
    void CheckEditable() const;
    void ResolveTransition(const AnimatorLayer& layer, AnimatorTransition& transition) const;

    std::string _name;
    std::vector<AnimatorParameterDefinition> _parameters;
    std::deque<AnimatorLayer> _layers;
    std::vector<int> _curveParameters;
    bool _built = false;
};

}  // namespace engine
