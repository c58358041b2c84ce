/*
 * Measures the distance from the rig's eye to this object after each update and switches the
 * followed body's mesh renderers off or back on. The list of hidden renderers doubles as the
 * state: while it is empty, nothing is waiting to be restored.
 */
#include "Plugins/App/Controls/HideBodyNearCamera.h"

#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/CameraRig.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <glm/geometric.hpp>

namespace game {

void HideBodyNearCamera::Awake() {
    ValidationExtensions::Require(this, _rig);
}

void HideBodyNearCamera::LateUpdate() {
    const engine::Transform* eye = _rig->Eye();
    const bool close =
        eye && _rig->Follow() && glm::distance(eye->Position(), GetTransform().Position()) < _hideDistance;
    if (close && _hidden.empty())
        Hide();
    else if (!close && !_hidden.empty())
        Show();
}

// LateUpdate stops with the component, so a body still hidden here would stay invisible.
void HideBodyNearCamera::OnDisable() {
    Show();
}

void HideBodyNearCamera::Hide() {
    _rig->Follow()->GetGameObject().GetComponentsInChildren(_found);
    for (engine::MeshRenderer* renderer : _found) {
        if (!renderer->Enabled()) continue;
        renderer->SetEnabled(false);
        _hidden.emplace_back(renderer);
    }
}

void HideBodyNearCamera::Show() {
    // The handles are tested because a renderer may be destroyed while hidden.
    for (const engine::Handle<engine::MeshRenderer>& renderer : _hidden)
        if (renderer) renderer->SetEnabled(true);
    _hidden.clear();
}

}  // namespace game
