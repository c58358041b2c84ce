/*
 * Places the eye behind its node once at start and again in every late update. Each placement
 * moves the node, eases the eye, runs the final stages on the shared state and then aims from the
 * corrected position.
 */
#include "Engine/Rendering/CameraRig.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {

void CameraRig::Start() {
    if (!_eye) throw ArgumentNullException("eye");
    Place(0.0f);
}

void CameraRig::LateUpdate() {
    Place(GetWorld().GetTime().DeltaTime());
}

void CameraRig::Place(float dt) {
    Transform& node = GetTransform();
    if (_follow) node.SetPosition(_follow->Position() + _trackedObjectOffset);
    const glm::vec3 target = node.Position();
    const glm::vec3 desired = target - node.Forward() * _cameraDistance;
    // Exponential ease that does not depend on the frame rate; the first placement snaps.
    const float keep = (dt <= 0.0f || _damping <= 0.0f) ? 0.0f : std::exp(-3.0f * dt / _damping);
    // With a damping of 0.15 and a step of 0.05, keep is exp(-1), so about 63% of the gap closes.
    // Stage corrections are not stored here and so do not feed the next ease.
    _eyePosition = desired + (_eyePosition - desired) * keep;

    _state.followPosition = target;
    _state.correctedPosition = _eyePosition;
    _state.positionCorrection = glm::vec3(0.0f);
    for (const FinalStage& stage : _finalStages) stage(*this, _state);
    const glm::vec3 eye = _state.correctedPosition + _state.positionCorrection;
    _eye->SetPositionAndRotation(eye, LookRotation(target - eye, kUp, node.Rotation()));
}

}  // namespace engine
