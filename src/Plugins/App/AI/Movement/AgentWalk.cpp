#include "Plugins/App/AI/Movement/AgentWalk.h"

#include "Plugins/App/AI/Movement/DestinationProvider.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
// Slower wishes leave the facing alone, so a person coming to rest does not spin.
constexpr float kMinTurningSpeedSqr = 0.1f * 0.1f;
}  // namespace

void AgentWalk::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _agent);
    ValidationExtensions::Require(character, _rigidbody);
    character->GetGameObject().GetComponentsInChildren(_destinationProviders, true);
    _agent->SetUpdatePosition(false);
    _agent->SetUpdateRotation(false);
}

glm::vec3 AgentWalk::RelativeVelocity() const {
    if (_agent == nullptr) return glm::vec3(0.0f);
    glm::vec3 velocity = _agent->Velocity();
    velocity.y = 0.0f;
    return glm::inverse(GetTransform().Rotation()) * velocity;
}

void AgentWalk::SetEnabled(bool enabled) {
    if (enabled == engine::Behaviour::Enabled()) return;
    engine::Behaviour::SetEnabled(enabled);
    if (_agent != nullptr && _agent->IsOnNavMesh()) _agent->ResetPath();
}

bool AgentWalk::IsPathReached() const {
    const glm::vec3 velocity = _agent->Velocity();
    return !_agent->PathPending() && _agent->RemainingDistance() <= _agent->StoppingDistance() &&
           engine::Approximately(glm::dot(velocity, velocity), 0.0f);
}

void AgentWalk::Update() {
    if (!_agent->IsOnNavMesh() || !IsPathReached()) return;
    glm::vec3 destination{0.0f};
    if (TryGetDestination(destination)) _agent->SetDestination(destination);
}

bool AgentWalk::TryGetDestination(glm::vec3& destination) const {
    for (const DestinationProvider* provider : _destinationProviders) {
        if (provider->IsActiveAndEnabled() && provider->TryGetDestination(destination)) return true;
    }
    return false;
}

void AgentWalk::FixedUpdate() {
    if (!_agent->IsOnNavMesh()) return;
    // Driven there by velocity within the step, so walls and people stop the body and gravity keeps
    // it on the ground; a teleport would let the fall speed grow until the body sank through.
    const float dt = GetWorld().GetTime().FixedDeltaTime();
    glm::vec3 velocity = (_agent->NextPosition() - _rigidbody->Position()) / dt;
    velocity.y = _rigidbody->Velocity().y;
    _rigidbody->SetVelocity(velocity);
    glm::vec3 wish = _agent->DesiredVelocity();
    // People stay upright on slopes and steps.
    wish.y = 0.0f;
    if (glm::dot(wish, wish) < kMinTurningSpeedSqr) return;
    const glm::quat target = engine::LookRotation(wish);
    const float maxDegrees = _agent->AngularSpeed() * GetWorld().GetTime().FixedDeltaTime();
    _rigidbody->MoveRotation(engine::RotateTowards(_rigidbody->Rotation(), target, maxDegrees));
}

void AgentWalk::ResetMovement() {
    _agent->SetVelocity(glm::vec3(0.0f));
    // The body was driven by velocity: it stops with the agent, and falls on as it did.
    _rigidbody->SetVelocity({0.0f, _rigidbody->Velocity().y, 0.0f});
    _agent->ResetPath();
    _agent->SetNextPosition(_rigidbody->Position());
}

void AgentWalk::OnEnable() {
    if (_agent == nullptr || !_agent->IsOnNavMesh()) return;
    _agent->SetStopped(false);
    ResetMovement();
}

void AgentWalk::OnDisable() {
    if (!_agent->IsOnNavMesh()) return;
    ResetMovement();
    _agent->SetStopped(true);
}

void AgentWalk::Initialize() {
    OnDisable();
}

}  // namespace game
