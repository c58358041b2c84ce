#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/CameraView.h"

#include <array>

namespace engine {

// The eye of the scene: perspective from its object's transform (looking along +Z). The first
// enabled camera is the main one.
class Camera : public Behaviour {
public:
    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float metres) { _near = metres; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float metres) { _far = metres; }

    // One distance per layer, 0 meaning "up to the far plane"; read, change, give back.
    const std::array<float, kLayerCount>& LayerCullDistances() const { return _layerCullDistances; }
    void SetLayerCullDistances(const std::array<float, kLayerCount>& distances) {
        _layerCullDistances = distances;
    }

    // Pixel size of the screen it draws to; the renderer keeps it current.
    void SetScreenSize(int width, int height);
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }

    CameraView View() const;
    // Pixels from the top-left, and depth in metres along the view (<= 0: behind the camera).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    // The first camera enabled and still active; nullptr when there is none.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    std::array<float, kLayerCount> _layerCullDistances{};
    int _pixelWidth = 1280;
    int _pixelHeight = 720;
};

}  // namespace engine
