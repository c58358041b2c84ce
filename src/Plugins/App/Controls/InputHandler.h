#pragma once

#include "Plugins/App/Controls/PlayerPedals.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class Camera;
class Input;
class Transform;
}  // namespace engine

namespace game {

class Car;
class CarEnter;
class CharacterArsenal;
class CharacterInVehicle;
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
        // Holding brake reverses once held this long (s) with the car at or below this forward
        // speed (m/s); the hold timer stops growing at the cap.
        float maxZVelocityForReverseWhileBrake = 1.0f;
        float minTimeToReverseWhileBrake = 0.5f;
        float maxTimeToReverseWhileBrake = 1.5f;
        PlayerPedals::Settings pedals;
    };

    explicit InputHandler(engine::Transform* cameraNode) : InputHandler(cameraNode, Settings{}) {}
    InputHandler(engine::Transform* cameraNode, const Settings& settings);

    // Written by on-screen controls every frame, before this handler's step.
    bool Sprint = false;
    bool Brake = false;
    // Extra steering of on-screen buttons, 0 .. 1 each; they keep their value until rewritten.
    float LeftSteer = 0.0f;
    float RightSteer = 0.0f;
    float HorizontalAxis() const { return _horizontalAxis; }
    void SetHorizontalAxis(float value);
    float VerticalAxis() const { return _verticalAxis; }
    void SetVerticalAxis(float value);

    void TryJump();
    void TryReload();
    void UseEquippedWeaponIfCan();
    // Wraps round the weapon list either way.
    void ShiftEquippedWeapon(int offset);
    void TryEnterCar();
    // A normal exit that respects exit blocks.
    void TryExitCar();
    // Every frame the brake is held: brakes, then reverses once held long enough at a crawl.
    void BrakeOrReverse();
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
    // Seated: the driver's throttle, steering and brake when fully inside (through the player's
    // pedals); E gets out.
    void Drive(Car& car, const engine::Input& input);
    // On foot: E gets into the nearest car; walk, jump, sprint.
    void Walk(const engine::Input& input);

    engine::Transform* _cameraNode;
    Settings _settings;
    float _horizontalAxis = 0.0f;
    float _verticalAxis = 0.0f;
    engine::Camera* _camera = nullptr;
    CharacterMovement* _movement = nullptr;
    CharacterJump* _characterJump = nullptr;
    CharacterArsenal* _arsenal = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    CarEnter* _carEnter = nullptr;
    float _breakButtonHoldTime = 0.0f;
    RotatedCameraEvent _rotatedCamera;
};

// The remainder of index + offset in 0 .. count - 1, also for negative sums.
int WrapIndex(int index, int offset, int count);

}  // namespace game
