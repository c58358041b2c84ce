/*
 * Steps a humanoid's layered state graphs through time and turns the result into bone transforms,
 * callbacks and root motion. Evaluate drives the work in a fixed order: transitions for all
 * layers, then time and events, curve parameters, layer poses, the IK pass and root motion. The
 * controller holds the shared graph, while the parameters, LayerRuntime and the bones hold what
 * changes per animator. Event and IK callbacks may reset the animator in mid-step, so _resets is
 * compared after them and the step is dropped if it has changed. A static registry, sorted by the
 * serial given in Awake, lists the enabled animators.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimatorReceivers.h"
#include "Engine/Animation/TwoBoneIK.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Entering a state opens the event window just before 0, so events at 0 fire.
constexpr float kEntryTime = -1e-4f;

std::vector<Animator*>& Registry() {
    static std::vector<Animator*> animators;
    return animators;
}

std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

// Searches depth first and returns the first match, so a name used twice resolves to the one met
// first in child order. The root itself is not tested.
Transform* FindDescendant(const Transform& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Transform& child = root.GetChild(i);
        if (child.GetGameObject().Name() == name) return &child;
        if (Transform* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

// Maps running state time to a place in the clip. With a length of 2, a time of 5 gives 1 when the
// clip loops and 2 when it does not. A looping clip needs a length above 0, since fmod by 0 is not
// a number.
float ClipTime(const AnimationClip& clip, float time) {
    if (clip.loop) return std::fmod(std::max(time, 0.0f), clip.length);
    return std::clamp(time, 0.0f, clip.length);
}

}  // namespace

Animator::Receivers& Animator::FindReceivers() {
    const GameObject& object = GetGameObject();
    if (_receivers.found && _receivers.version == object.ComponentsVersion()) return _receivers;
    _receivers.events.clear();
    _receivers.ik.clear();
    _receivers.moves.clear();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(&component))
            _receivers.events.emplace_back(&component, receiver);
        if (auto* receiver = dynamic_cast<IAnimatorIKReceiver*>(&component))
            _receivers.ik.emplace_back(&component, receiver);
        if (auto* receiver = dynamic_cast<IAnimatorMoveReceiver*>(&component))
            _receivers.moves.emplace_back(&component, receiver);
    }
    _receivers.version = object.ComponentsVersion();
    _receivers.found = true;
    return _receivers;
}

template <class I, class F>
void Animator::ForEachReceiver(ReceiverList<I> Receivers::*list, F&& visit) {
    // A receiver may add or remove components: the list is then found again and the walk goes on
    // from the same place, as a walk over the components themselves would.
    for (std::size_t i = 0; i < (FindReceivers().*list).size(); ++i) {
        // The pair is copied because visit may cause the list to be rebuilt, which would leave a
        // reference into it dangling.
        const auto [component, receiver] = (FindReceivers().*list)[i];
        if (component->IsCreated()) visit(*receiver);
    }
}

Animator::~Animator() {
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

const std::vector<Animator*>& Animator::Active() {
    return Registry();
}

void Animator::Awake() {
    _serial = NextSerial();
    RebindBones();
}

// Needs the serial from Awake. Inserting at the lower bound keeps creation order even when an
// older animator is switched on late: with serials 2 and 7 listed, 5 goes between them.
void Animator::OnEnable() {
    auto& registry = Registry();
    const auto at =
        std::lower_bound(registry.begin(), registry.end(), this,
                         [](const Animator* a, const Animator* b) { return a->_serial < b->_serial; });
    registry.insert(at, this);
    ResetState();
}

void Animator::OnDisable() {
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

// Checks before changing anything, so a throw leaves the old controller in place. The pointer is
// kept but not owned, so the controller must outlive its use here. Passing the current controller
// again does not restart its states.
void Animator::SetController(const AnimatorController* controller) {
    if (controller && !controller->IsBuilt())
        throw InvalidOperationException("Animator controller '" + controller->Name() + "' is not built.");
    if (controller == _controller) return;
    _controller = controller;
    ResetState();
}

// Must run while the skeleton stands in its rest pose. After an evaluation the bones carry the
// animated pose, which would then be taken as rest and animated on top of.
void Animator::RebindBones() {
    for (int b = 0; b < kHumanBoneCount; ++b) {
        Bone& bone = _bones[b];
        bone.transform = FindDescendant(GetTransform(), HumanBoneName(static_cast<HumanBone>(b)));
        if (bone.transform) {
            bone.restPosition = bone.transform->LocalPosition();
            bone.restRotation = bone.transform->LocalRotation();
        }
    }
}

// A changed _resets tells a running FireEvents, RunIKPass or Evaluate that its layer references
// and indices may no longer hold, so it stops instead of going on.
void Animator::ResetState() {
    ++_resets;
    _deltaPosition = glm::vec3(0.0f);
    _deltaRotation = kIdentityRotation;
    _ikLayer = -1;
    if (!_controller) {
        _parameters.Reset({});
        _layers.clear();
        return;
    }
    _parameters.Reset(_controller->Parameters());
    const auto& layers = _controller->Layers();
    _layers.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        LayerRuntime& layer = _layers[i];
        layer = LayerRuntime{};
        layer.previousTime = kEntryTime;
        layer.weight = i == 0 ? 1.0f : layers[i].defaultWeight;
        if (_ikLayer < 0 && layers[i].ikPass) _ikLayer = static_cast<int>(i);
    }
}

void Animator::WarnUnknown(int id, const char* kind) const {
    log::Warning(Name(), "Animator has no {} parameter with id {}.", kind, id);
}

void Animator::WarnUnknown(std::string_view name, const char* kind) const {
    log::Warning(Name(), "Animator has no {} parameter '{}'.", kind, name);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!_parameters.SetFloat(StringToHash(name), value)) WarnUnknown(name, "float");
}
void Animator::SetBool(std::string_view name, bool value) {
    if (!_parameters.SetBool(StringToHash(name), value)) WarnUnknown(name, "bool");
}
void Animator::SetTrigger(std::string_view name) {
    if (!_parameters.SetTrigger(StringToHash(name))) WarnUnknown(name, "trigger");
}
void Animator::ResetTrigger(std::string_view name) {
    if (!_parameters.ResetTrigger(StringToHash(name))) WarnUnknown(name, "trigger");
}

void Animator::SetFloat(int id, float value) {
    if (!_parameters.SetFloat(id, value)) WarnUnknown(id, "float");
}
void Animator::SetBool(int id, bool value) {
    if (!_parameters.SetBool(id, value)) WarnUnknown(id, "bool");
}
void Animator::SetTrigger(int id) {
    if (!_parameters.SetTrigger(id)) WarnUnknown(id, "trigger");
}
void Animator::ResetTrigger(int id) {
    if (!_parameters.ResetTrigger(id)) WarnUnknown(id, "trigger");
}

int Animator::GetLayerIndex(std::string_view name) const {
    if (!_controller) return -1;
    const auto& layers = _controller->Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount())
        throw ArgumentOutOfRangeException("layerIndex", "No such animator layer.",
                                          std::to_string(layerIndex));
    return _layers[layerIndex].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex < 0 || layerIndex >= LayerCount())
        throw ArgumentOutOfRangeException("layerIndex", "No such animator layer.",
                                          std::to_string(layerIndex));
    // The base layer always plays in full.
    if (layerIndex > 0) _layers[layerIndex].weight = std::clamp(weight, 0.0f, 1.0f);
}

const AnimatorState& Animator::StateOf(int layerIndex) const {
    return _controller->Layers()[layerIndex].states[_layers[layerIndex].state];
}

bool Animator::IsInState(int layerIndex, std::string_view stateName) const {
    return CurrentStateName(layerIndex) == stateName;
}

std::string_view Animator::CurrentStateName(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount()) return {};
    return StateOf(layerIndex).name;
}

// Whole loops are counted, not wrapped: 5 seconds into a looping 2 second clip gives 2.5, the
// middle of the third round.
float Animator::CurrentStateNormalizedTime(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount()) return 0.0f;
    return std::max(_layers[layerIndex].time, 0.0f) / StateOf(layerIndex).clip.length;
}

// A fadeDuration of 0 never satisfies the comparison, so a hard cut is not reported as a
// transition.
bool Animator::IsInTransition(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount()) return false;
    const LayerRuntime& layer = _layers[layerIndex];
    return layer.fadeElapsed < layer.fadeDuration;
}

const Animator::IKGoal& Animator::Goal(AvatarIKGoal goal) const {
    static const IKGoal none{};
    if (_ikLayer < 0) return none;
    return _layers[_ikLayer].goals[static_cast<std::size_t>(goal)];
}

Animator::IKGoal& Animator::Goal(AvatarIKGoal goal) {
    static IKGoal stray{};
    if (_ikLayer < 0) return stray = IKGoal{};  // no IK layer: nothing is kept
    return _layers[_ikLayer].goals[static_cast<std::size_t>(goal)];
}

void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& position) {
    Goal(goal).position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation) {
    Goal(goal).rotation = rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

// All conditions must hold, and an empty list holds, which lets a transition depend on its exit
// time alone. Bools and triggers are read as numbers, where nonzero is true.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const float value = _parameters.ValueAt(condition.parameterIndex);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Runs as soon as a transition is chosen, so a later layer waiting for the same trigger in this
// evaluation finds it at 0.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const auto& condition : transition.conditions)
        if (_parameters.TypeAt(condition.parameterIndex) == AnimatorParameterType::Trigger)
            _parameters.SetValueAt(condition.parameterIndex, 0.0f);
}

void Animator::Enter(LayerRuntime& layer, int stateIndex, float fadeDuration) {
    // The fade starts from the last output, which may itself be a blend, so interrupting a running
    // fade does not make the pose jump.
    layer.fadeFrom = layer.output;
    layer.fadeElapsed = 0.0f;
    layer.fadeDuration = fadeDuration;
    layer.state = stateIndex;
    layer.time = 0.0f;
    layer.previousTime = kEntryTime;
}

// Takes at most one transition per call: any-state transitions come first, then those of the
// current state, each group in list order. The first match wins.
void Animator::UpdateTransitions(int layerIndex) {
    const AnimatorLayer& definition = _controller->Layers()[layerIndex];
    LayerRuntime& layer = _layers[layerIndex];
    for (const auto& transition : definition.anyStateTransitions) {
        // Without this test a bool that stays true would enter the state again at each evaluation
        // and hold it at its start.
        if (transition.destinationIndex == layer.state && !transition.canTransitionToSelf) continue;
        if (!ConditionsHold(transition)) continue;
        ConsumeTriggers(transition);
        Enter(layer, transition.destinationIndex, transition.duration);
        return;
    }
    const AnimatorState& state = definition.states[layer.state];
    // Not wrapped at the clip length, so an exitTime of 1.5 on a looping 2 second clip is reached
    // at 3 seconds. The time is that of the previous evaluation, as transitions run before time
    // moves.
    const float normalized = std::max(layer.time, 0.0f) / state.clip.length;
    for (const auto& transition : state.transitions) {
        if (transition.exitTime && normalized < *transition.exitTime) continue;
        if (!ConditionsHold(transition)) continue;
        ConsumeTriggers(transition);
        Enter(layer, transition.destinationIndex, transition.duration);
        return;
    }
}

// Fires the events whose time lies after previousTime and up to and including time, so adjoining
// steps neither miss nor repeat one.
bool Animator::FireEvents(int layerIndex) {
    const AnimatorState& state = StateOf(layerIndex);
    if (state.events.empty()) return true;
    const LayerRuntime& layer = _layers[layerIndex];
    const float from = layer.previousTime;
    const float to = layer.time;
    if (!(to > from)) return true;
    const float length = state.clip.length;
    const std::uint32_t resets = _resets;
    // A long step can cross several rounds. With a length of 1, from 0.9 and to 2.1 give cycles 0
    // to 2, and an event at 0.5 fires once, at 1.5. The max with 0 covers kEntryTime, whose floor
    // is -1.
    const int firstCycle = state.clip.loop ? std::max(0, static_cast<int>(std::floor(from / length))) : 0;
    const int lastCycle = state.clip.loop ? static_cast<int>(std::floor(to / length)) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const auto& event : state.events) {
            const float at = static_cast<float>(cycle) * length + event.time;
            if (!(at > from && at <= to)) continue;
            ForEachReceiver(&Receivers::events, [&](IAnimationEventReceiver& receiver) {
                if (resets == _resets) receiver.OnAnimationEvent(event.name);
            });
            if (resets != _resets || !IsActiveAndEnabled()) return false;
        }
    }
    return true;
}

// Each curve parameter starts from its default and is overwritten by every layer whose current
// state has a curve for it, so the highest such layer wins. The result is not blended by layer
// weight or fade, and it replaces a value given through SetFloat.
void Animator::WriteCurves() {
    for (int index : _controller->CurveParameterIndices()) {
        float value = _controller->Parameters()[index].defaultFloat;
        for (int l = 0; l < LayerCount(); ++l) {
            const AnimatorState& state = StateOf(l);
            for (const auto& curve : state.curves)
                if (curve.parameterIndex == index)
                    value = curve.curve.Evaluate(ClipTime(state.clip, _layers[l].time));
        }
        _parameters.SetValueAt(index, value);
    }
}

void Animator::EvaluateLayerPose(int layerIndex, float deltaTime) {
    const AnimatorState& state = StateOf(layerIndex);
    LayerRuntime& layer = _layers[layerIndex];
    layer.output.Reset();
    if (state.clip.pose) {
        ClipContext context;
        context.time = ClipTime(state.clip, layer.time);
        context.normalizedTime = context.time / state.clip.length;
        context.parameters = &_parameters;
        state.clip.pose(context, layer.output);
    }
    if (layer.fadeElapsed < layer.fadeDuration) {
        // The clock moves before the blend, so a fade shows progress in its first evaluation: with
        // a duration of 0.25 and a step of 0.05, t is 0.2. Once t reaches 1 the new state's pose
        // stands alone.
        layer.fadeElapsed += deltaTime;
        const float t = layer.fadeDuration > 0.0f ? layer.fadeElapsed / layer.fadeDuration : 1.0f;
        if (t < 1.0f) {
            HumanPose blended = layer.fadeFrom;
            BlendPose(blended, layer.output, t);
            layer.output = blended;
        }
    }
}

// Needs every layer's output to be up to date. The base layer fills the pose and later layers are
// blended over it in order, within their weight and mask.
void Animator::ApplyPose() {
    _pose = _layers[0].output;
    const auto& layers = _controller->Layers();
    for (int l = 1; l < LayerCount(); ++l)
        BlendPose(_pose, _layers[l].output, _layers[l].weight, layers[l].mask);
    for (int b = 0; b < kHumanBoneCount; ++b) {
        Bone& bone = _bones[b];
        if (!bone.transform) continue;
        bone.transform->SetLocalRotation(bone.restRotation * _pose.rotations[b]);
        // Bones other than the hips are put back at their rest position, so the distances between
        // joints stay fixed while the hips carry the body's movement.
        glm::vec3 position = bone.restPosition;
        if (b == static_cast<int>(HumanBone::Hips)) position += _pose.hipsOffset;
        bone.transform->SetLocalPosition(position);
    }
}

// Runs after ApplyPose because the solver works on the bones as they stand. With several IK
// layers, each pass starts from the arms left by the one before.
void Animator::RunIKPass() {
    const auto& layers = _controller->Layers();
    const std::uint32_t resets = _resets;
    for (int l = 0; l < LayerCount(); ++l) {
        if (!layers[l].ikPass) continue;
        // Points the goal setters at this layer while its receivers run.
        _ikLayer = l;
        // Goal positions and rotations are kept from the last pass. A receiver has to set a weight
        // in each pass, or the hand follows the animation again.
        for (auto& goal : _layers[l].goals) goal.positionWeight = goal.rotationWeight = 0.0f;
        ForEachReceiver(&Receivers::ik, [&](IAnimatorIKReceiver& receiver) {
            if (resets == _resets) receiver.OnAnimatorIK(l);
        });
        // Must come before the goals are read, since the reset may have shrunk _layers.
        if (resets != _resets) return;
        struct Chain {
            AvatarIKGoal goal;
            HumanBone upper, lower, end;
        };
        static constexpr Chain kChains[] = {
            {AvatarIKGoal::RightHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm,
             HumanBone::RightHand},
            {AvatarIKGoal::LeftHand, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
        };
        for (const Chain& chain : kChains) {
            const IKGoal& goal = _layers[l].goals[static_cast<std::size_t>(chain.goal)];
            Transform* upper = GetBoneTransform(chain.upper);
            Transform* lower = GetBoneTransform(chain.lower);
            Transform* end = GetBoneTransform(chain.end);
            if (!upper || !lower || !end) continue;
            if (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f) continue;
            SolveTwoBoneIK(*upper, *lower, *end, goal.position, goal.rotation, goal.positionWeight,
                           goal.rotationWeight);
        }
    }
}

// Root motion comes from the base layer's current state alone. Its velocity is in the object's own
// space and is rotated into world space: a rootVelocity of (0, 0, 2), a speed of 1.5 and a step of
// 0.02 give a local move of 0.06 along z.
void Animator::ApplyRootMotionOf(float deltaTime) {
    const AnimatorState& state = StateOf(0);
    float speed = state.speed;
    if (state.speedParameterIndex >= 0) speed *= _parameters.ValueAt(state.speedParameterIndex);
    Transform& transform = GetTransform();
    _deltaPosition = transform.Rotation() * (state.clip.rootVelocity * (speed * deltaTime));
    _deltaRotation = AngleAxis(state.clip.rootTurnSpeed * speed * deltaTime, kUp);
    bool taken = false;
    // Both deltas are stored before this walk so that OnAnimatorMove can read them. One created
    // receiver is enough to take over, and the motion is then not applied here.
    ForEachReceiver(&Receivers::moves, [&](IAnimatorMoveReceiver& receiver) {
        taken = true;
        receiver.OnAnimatorMove();
    });
    if (taken || !_applyRootMotion) return;
    if (_deltaPosition != glm::vec3(0.0f)) transform.SetPosition(transform.Position() + _deltaPosition);
    if (state.clip.rootTurnSpeed != 0.0f) transform.SetRotation(_deltaRotation * transform.Rotation());
}

void Animator::Evaluate(float deltaTime, AnimatorDetail detail) {
    if (!_controller || _layers.empty()) return;
    // Time saved by Skip is spent in one step: two skipped frames of 0.02 and this one of 0.02
    // make 0.06, and events are looked for in the whole span.
    deltaTime += _skippedTime;
    _skippedTime = 0.0f;
    const std::uint32_t resets = _resets;
    for (int l = 0; l < LayerCount(); ++l) UpdateTransitions(l);
    // Triggers no transition wanted this time are dropped; ones set from here on wait for the next.
    _parameters.ClearTriggers();
    for (int l = 0; l < LayerCount(); ++l) {
        LayerRuntime& layer = _layers[l];
        const AnimatorState& state = StateOf(l);
        float speed = state.speed;
        if (state.speedParameterIndex >= 0) speed *= _parameters.ValueAt(state.speedParameterIndex);
        // A negative speed counts as 0, so the state holds still and does not run backwards.
        layer.time = std::max(layer.time, 0.0f) + std::max(speed, 0.0f) * deltaTime;
        if (!FireEvents(l)) return;
        _layers[l].previousTime = _layers[l].time;
    }
    if (resets != _resets) return;
    WriteCurves();
    if (detail == AnimatorDetail::PoseFrozen) {
        // Cross-fades keep their clock, so a body coming into view is not caught mid-blend.
        for (LayerRuntime& layer : _layers) layer.fadeElapsed += deltaTime;
    } else {
        for (int l = 0; l < LayerCount(); ++l) EvaluateLayerPose(l, deltaTime);
        ApplyPose();
        if (detail == AnimatorDetail::Full) RunIKPass();
        if (resets != _resets) return;
    }
    ApplyRootMotionOf(deltaTime);
}

}  // namespace engine
