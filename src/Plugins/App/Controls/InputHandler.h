#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class CharacterArsenal;
class CharacterJump;
class CharacterMovement;

// The scene's one input hub: controls write into it, and once per frame it turns what they wrote
// and the devices' axes and keys into the player's orders. It also turns the camera node when the
// player drags or aims.
class InputHandler : public engine::Behaviour {
public:
    using RotatedCameraEvent = engine::Event<InputHandler&>;

    struct Settings {
        float minZAngle = -180.0f;  // pitch bounds of the camera node, degrees
        float maxZAngle = 180.0f;
        // Directions closer to straight forward than this walk straight forward.
        float minForwardSnapDot = 0.95f;
    };

    explicit InputHandler(engine::Transform* cameraNode) : InputHandler(cameraNode, Settings{}) {}
    InputHandler(engine::Transform* cameraNode, const Settings& settings);

    // Written by on-screen controls every frame, before this handler's step.
    bool Sprint = false;
    float HorizontalAxis() const { return _horizontalAxis; }
    void SetHorizontalAxis(float value);
    float VerticalAxis() const { return _verticalAxis; }
    void SetVerticalAxis(float value);

    void TryJump();
    void TryReload();
    void UseEquippedWeaponIfCan();
    // Wraps round the weapon list either way.
    void ShiftEquippedWeapon(int offset);
    // Screen pixels, turned into viewport units.
    void RotateCamera(float sideAxis, float verticalAxis);
    // Degrees added to the node's pitch (side) and yaw (vertical).
    void RotateCameraViewport(float sideAxis, float verticalAxis);

    RotatedCameraEvent& RotatedCamera() { return _rotatedCamera; }
    engine::Transform& CameraNode() const { return *_cameraNode; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Transform* _cameraNode;
    Settings _settings;
    float _horizontalAxis = 0.0f;
    float _verticalAxis = 0.0f;
    engine::Camera* _camera = nullptr;
    CharacterMovement* _movement = nullptr;
    CharacterJump* _characterJump = nullptr;
    CharacterArsenal* _arsenal = nullptr;
    RotatedCameraEvent _rotatedCamera;
};

// The remainder of index + offset in 0 .. count - 1, also for negative sums.
int WrapIndex(int index, int offset, int count);

}  // namespace game
