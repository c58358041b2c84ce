#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <vector>

namespace engine {
class CameraRig;
class MeshRenderer;
}  // namespace engine

namespace game {

// When a wall pulls the rig's eye into the followed body, that body stops being drawn, so the
// player sees the street rather than the inside of his own head. On the rig's object, after the
// rig, so it sees this frame's eye.
class HideBodyNearCamera : public engine::Behaviour {
public:
    // Eye to target, metres: about the body's own reach around the head.
    explicit HideBodyNearCamera(float hideDistance = 0.6f) : _hideDistance(hideDistance) {}

    bool IsHiding() const { return !_hidden.empty(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Hide();
    void Show();

    float _hideDistance;
    engine::CameraRig* _rig = nullptr;
    // Only what this hid comes back: renderers switched off by others stay off.
    std::vector<engine::Handle<engine::MeshRenderer>> _hidden;
    std::vector<engine::MeshRenderer*> _found;
};

}  // namespace game
