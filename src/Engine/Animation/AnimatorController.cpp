/*
 * Describes the graph that animators play: chained calls add parameters, layers, states and
 * transitions by name, and Build turns the names into indices. Destinations, conditions and curves
 * are not looked up before Build, so they may name things that are added later. Build throws on
 * the first reference that fails its checks. Once it succeeds, _built is set and further calls to
 * AddParameter, AddLayer or Build throw.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace engine {

AnimatorTransition& AnimatorTransition::When(std::string parameter, AnimatorConditionMode mode,
                                             float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}

// A negative time becomes 0, which is a hard cut without a fade.
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    duration = std::max(seconds, 0.0f);
    return *this;
}

AnimatorTransition& AnimatorTransition::ToSelf() {
    canTransitionToSelf = true;
    return *this;
}

AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.emplace_back();
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

AnimatorState& AnimatorState::Event(float time, std::string eventName) {
    events.push_back({time, std::move(eventName)});
    return *this;
}

AnimatorState& AnimatorState::Curve(std::string parameter, AnimationCurve curve) {
    curves.push_back({std::move(parameter), std::move(curve)});
    return *this;
}

// Each call replaces both values. When a parameter is named, the animator multiplies the two: a
// multiplier of 2 and a parameter value of 0.5 play at the normal rate.
AnimatorState& AnimatorState::Speed(float multiplier, std::string parameter) {
    speed = multiplier;
    speedParameter = std::move(parameter);
    return *this;
}

// The place in the list is the state's index, and animators start each layer at index 0, so the
// first state added is the entry state.
AnimatorState& AnimatorLayer::AddState(std::string stateName, AnimationClip clip) {
    states.emplace_back();
    AnimatorState& state = states.back();
    state.name = std::move(stateName);
    state.clip = std::move(clip);
    return state;
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string destination) {
    anyStateTransitions.emplace_back();
    anyStateTransitions.back().destination = std::move(destination);
    return anyStateTransitions.back();
}

// The first match wins, so of two states with one name the later cannot be the destination of a
// transition.
int AnimatorLayer::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Indices are resolved only in Build, so a layer or state reference kept from before it must not
// be used to change the graph afterwards either.
void AnimatorController::CheckEditable() const {
    if (_built) throw InvalidOperationException("Animator controller '" + _name + "' is already built.");
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    CheckEditable();
    if (ParameterIndex(name) >= 0)
        throw ArgumentException("Animator controller '" + _name + "' already has a parameter '" + name + "'.",
                                "name");
    AnimatorParameterDefinition definition;
    definition.name = std::move(name);
    definition.type = type;
    // Only the field that matches the type takes the default: a Bool given 1 gets defaultBool true
    // and defaultFloat 0, and a trigger starts unset whatever is passed.
    definition.defaultFloat = type == AnimatorParameterType::Float ? defaultValue : 0.0f;
    definition.defaultBool = type == AnimatorParameterType::Bool && defaultValue != 0.0f;
    _parameters.push_back(std::move(definition));
    return *this;
}

// Order matters: the animator blends layers in the order they were added and plays the first at
// full weight, whatever its defaultWeight.
AnimatorLayer& AnimatorController::AddLayer(std::string name, float defaultWeight, HumanBoneMask mask) {
    CheckEditable();
    _layers.emplace_back();
    AnimatorLayer& layer = _layers.back();
    layer.name = std::move(name);
    layer.defaultWeight = defaultWeight;
    layer.mask = mask;
    return layer;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// The destination is searched in the transition's own layer only, so a transition cannot lead into
// another layer.
void AnimatorController::ResolveTransition(const AnimatorLayer& layer, AnimatorTransition& transition) const {
    transition.destinationIndex = layer.StateIndex(transition.destination);
    if (transition.destinationIndex < 0)
        throw ArgumentException("Layer '" + layer.name + "' of animator controller '" + _name +
                                    "' has no state '" + transition.destination + "'.",
                                "destination");
    // An empty condition list counts as true, so without an exit time such a transition could fire
    // at each evaluation.
    if (transition.conditions.empty() && !transition.exitTime)
        throw ArgumentException(
            "A transition to '" + transition.destination + "' needs a condition or an exit time.",
            "transition");
    for (auto& condition : transition.conditions) {
        condition.parameterIndex = ParameterIndex(condition.parameter);
        if (condition.parameterIndex < 0)
            throw ArgumentException(
                "Animator controller '" + _name + "' has no parameter '" + condition.parameter + "'.",
                "parameter");
    }
}

// _built is set last, so after a throw the controller stays editable and Build can be called
// again, which resolves the indices anew.
void AnimatorController::Build() {
    CheckEditable();
    if (_layers.empty()) throw InvalidOperationException("Animator controller '" + _name + "' has no layer.");
    for (auto& layer : _layers) {
        if (layer.states.empty())
            throw InvalidOperationException("Layer '" + layer.name + "' of animator controller '" + _name +
                                            "' has no state.");
        for (auto& transition : layer.anyStateTransitions) ResolveTransition(layer, transition);
        for (auto& state : layer.states) {
            state.nameHash = AnimatorStringToHash(state.name);
            for (auto& transition : state.transitions) ResolveTransition(layer, transition);
            if (!state.speedParameter.empty()) {
                state.speedParameterIndex = ParameterIndex(state.speedParameter);
                if (state.speedParameterIndex < 0 ||
                    _parameters[state.speedParameterIndex].type != AnimatorParameterType::Float)
                    throw ArgumentException(
                        "State '" + state.name + "' needs a float parameter '" + state.speedParameter + "'.",
                        "speedParameter");
            }
            for (auto& curve : state.curves) {
                curve.parameterIndex = ParameterIndex(curve.parameter);
                if (curve.parameterIndex < 0 ||
                    _parameters[curve.parameterIndex].type != AnimatorParameterType::Float)
                    throw ArgumentException("A curve of state '" + state.name +
                                                "' needs a float parameter '" + curve.parameter + "'.",
                                            "parameter");
                // A parameter is listed once however many states have a curve for it, so the
                // animator works out its value once per evaluation. The test also keeps a repeated
                // Build after a failed one from adding doubles.
                if (std::find(_curveParameters.begin(), _curveParameters.end(), curve.parameterIndex) ==
                    _curveParameters.end())
                    _curveParameters.push_back(curve.parameterIndex);
            }
        }
    }
    _built = true;
}

}  // namespace engine
