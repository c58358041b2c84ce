#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace engine {

class Transform;

// What the rig computed for this frame, open to a last correction before it is applied.
struct CameraRigState {
    glm::vec3 followPosition{0.0f};  // the followed target's position plus the tracked offset
    glm::vec3 correctedPosition{0.0f};
    glm::vec3 positionCorrection{0.0f};
};

// A third-person rig on the virtual camera node: the node sits on its target (plus the tracked
// offset) and keeps the orientation the game gives it; the eye (a Camera's transform) is placed
// the framing distance behind the node along its forward, eased by the damping, and looks at the
// target. Final stages, in the order added, may correct the position.
class CameraRig : public Behaviour {
public:
    using FinalStage = std::function<void(const CameraRig&, CameraRigState&)>;

    CameraRig(Transform* eye, Transform* follow) : _eye(eye), _follow(follow) {}

    Transform* Eye() const { return _eye; }
    Transform* Follow() const { return _follow; }
    void SetFollow(Transform* follow) { _follow = follow; }
    float CameraDistance() const { return _cameraDistance; }
    void SetCameraDistance(float metres) { _cameraDistance = metres; }
    glm::vec3 TrackedObjectOffset() const { return _trackedObjectOffset; }
    void SetTrackedObjectOffset(glm::vec3 offset) { _trackedObjectOffset = offset; }
    // Seconds for the eye to close most of the gap to where it should be; 0 snaps.
    float Damping() const { return _damping; }
    void SetDamping(float seconds) { _damping = seconds; }
    // Later stages see what the earlier ones corrected (a lift first, then the walls).
    void AddFinalStage(FinalStage stage) { _finalStages.push_back(std::move(stage)); }

    const CameraRigState& State() const { return _state; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Place(float dt);

    Transform* _eye;
    Transform* _follow;
    float _cameraDistance = 6.0f;
    glm::vec3 _trackedObjectOffset{0.0f, 1.6f, 0.0f};
    float _damping = 0.15f;
    std::vector<FinalStage> _finalStages;
    CameraRigState _state;
    glm::vec3 _eyePosition{0.0f};
};

}  // namespace engine
