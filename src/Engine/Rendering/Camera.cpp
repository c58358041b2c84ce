/*
 * Tracks enabled cameras in the order they were enabled and copies a camera's transform and lens
 * into a CameraView, which does the projection. When the front camera is disabled, the next one in
 * the list becomes the main one.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Core/Transform.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    // The list does not own the cameras, so OnDisable has to take each one out before it is
    // destroyed.
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::SetScreenSize(int width, int height) {
    // An empty size keeps the previous one, so the aspect division in View never meets a zero
    // height.
    if (width > 0 && height > 0) {
        _pixelWidth = width;
        _pixelHeight = height;
    }
}

CameraView Camera::View() const {
    CameraView view;
    view.position = GetTransform().Position();
    view.rotation = GetTransform().Rotation();
    view.fieldOfViewDegrees = _fieldOfView;
    view.nearPlane = _near;
    view.farPlane = _far;
    view.aspect = float(_pixelWidth) / float(_pixelHeight);
    view.layerCullDistances = _layerCullDistances;
    return view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return View().WorldToScreen(world, float(_pixelWidth), float(_pixelHeight));
}

Camera* Camera::Main() {
    const auto& cameras = EnabledCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

}  // namespace engine
