/*
 * Gathers one frame of player input and turns it into orders for the character or the car.
 * Controls write axes and flags or call the Try methods; Update then lets a deflected device axis
 * override what they wrote, hands the result to Drive or Walk, and clears the axes and the brake.
 * Controls therefore have to write before Update runs, every frame they are held. Camera turns
 * bypass this cycle: they rotate the camera node at once and raise an event.
 */
#include "Plugins/App/Controls/InputHandler.h"

#include "Plugins/App/Characters/Movement/CharacterJump.h"
#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/Camera.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr float kAxisEpsilon = 1e-6f;

}  // namespace

int WrapIndex(int index, int offset, int count) {
    if (count <= 0)
        throw engine::ArgumentOutOfRangeException("count", "There are no weapons to choose from.",
                                                  std::to_string(count));
    const int sum = (index + offset) % count;
    // In C++ the remainder takes the sign of the dividend: index 0, offset -1, count 3 gives -1,
    // which becomes 2.
    return sum < 0 ? sum + count : sum;
}

InputHandler::InputHandler(engine::Transform* cameraNode, const Settings& settings)
    : _cameraNode(cameraNode), _settings(settings) {}

void InputHandler::SetHorizontalAxis(float value) {
    _horizontalAxis = std::clamp(value, -1.0f, 1.0f);
}

void InputHandler::SetVerticalAxis(float value) {
    _verticalAxis = std::clamp(value, -1.0f, 1.0f);
}

void InputHandler::Awake() {
    // Checked before anything else because Walk and the camera methods use the node without a
    // test.
    if (!_cameraNode) throw engine::ArgumentNullException("cameraNode");
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _movement = &player->Get<CharacterMovement>();
    _characterJump = &player->Get<CharacterJump>();
    _arsenal = &player->Get<CharacterArsenal>();
    _characterInVehicle = &player->Get<CharacterInVehicle>();
    _carEnter = &player->Get<CarEnter>();
    // May be null; RotateCamera allows for that.
    _camera = engine::Camera::Main();
}

void InputHandler::Update() {
    const float deltaTime = GetWorld().GetTime().DeltaTime();
    // Drains whether or not the brake is held. From the 1.5 s cap it stays above the 0.5 s
    // threshold for about a second after release, so braking again within that time can reverse
    // without a new wait.
    if (_breakButtonHoldTime > 0.0f) _breakButtonHoldTime -= deltaTime;

    const engine::Input& input = engine::InputSystem::Of(GetWorld())->GetInput();
    // A keyboard axis at rest leaves what an on-screen control wrote this frame.
    const float horizontal = input.GetAxisRaw("Horizontal");
    if (std::abs(horizontal) > kAxisEpsilon) SetHorizontalAxis(horizontal);
    const float vertical = input.GetAxisRaw("Vertical");
    if (std::abs(vertical) > kAxisEpsilon) SetVerticalAxis(vertical);

    // Only one branch runs per frame, and each reads E itself, so a single key press cannot both
    // enter and leave a car. Passengers take the Drive branch too, where they can get out but not
    // steer.
    Car* car = nullptr;
    if (_characterInVehicle->TryGetCar(car, CarSitType::Any))
        Drive(*car, input);
    else
        Walk(input);

    // Spent once used, so a control that stops writing lets go by itself. Sprint, LeftSteer and
    // RightSteer are not cleared and hold until their writer changes them.
    _horizontalAxis = 0.0f;
    _verticalAxis = 0.0f;
    Brake = false;
}

void InputHandler::Drive(Car& car, const engine::Input& input) {
    CarSit* sit = nullptr;
    if (_characterInVehicle->CanDrive(sit)) {
        // Signed speed along the car's nose, negative when rolling backwards; the pedals need it
        // together with the axis.
        const float forwardSpeed = glm::dot(car.Velocity(), car.GetTransform().Forward());
        const PlayerPedals pedals = PlayerPedals::For(_verticalAxis, forwardSpeed, _settings.pedals);
        car.Brake = pedals.brake || Brake || input.GetButton("Jump");
        car.Throttle = pedals.throttle;
        // The sum can leave the range: axis 0.5 with RightSteer at 1 gives 1.5 and is cut to 1.
        car.Steer = std::clamp(_horizontalAxis - LeftSteer + RightSteer, -1.0f, 1.0f);
    }
    if (input.GetKeyDown(engine::KeyCode::E)) TryExitCar();
}

void InputHandler::Walk(const engine::Input& input) {
    if (input.GetKeyDown(engine::KeyCode::E)) TryEnterCar();
    float x = _horizontalAxis;
    float y = _verticalAxis;
    const float length = std::sqrt(x * x + y * y);
    // The quotient is the cosine of the angle to straight forward, so 0.95 covers about 18 degrees
    // either side. For example x 0.2, y 0.8 gives 0.97 and becomes a full step forward (0, 1). The
    // length test comes first to avoid dividing by zero.
    if (length > 1e-5f && y / length >= _settings.minForwardSnapDot) {
        x = 0.0f;
        y = 1.0f;
    }
    _movement->WorldSpaceDirection = y * _cameraNode->Forward() + x * _cameraNode->Right();
    if (input.GetButton("Jump")) _characterJump->TryPerform();
    _movement->Sprint = Sprint || input.GetKey(engine::KeyCode::LeftShift);
}

void InputHandler::TryEnterCar() {
    _carEnter->TryEnterNearest();
}

void InputHandler::TryExitCar() {
    _characterInVehicle->Exit(false, false);
}

void InputHandler::BrakeOrReverse() {
    Car* car = nullptr;
    if (!_characterInVehicle->TryGetCar(car, CarSitType::Any)) return;
    const float deltaTime = GetWorld().GetTime().DeltaTime();
    // Twice the delta against the step's decrease: one delta up per held frame.
    _breakButtonHoldTime =
        std::min(_breakButtonHoldTime + 2.0f * deltaTime, _settings.maxTimeToReverseWhileBrake);
    // Speed times the forward share of the heading: negative while rolling back.
    const float forwardSpeed = glm::dot(car->Velocity(), car->GetTransform().Forward());
    // Held too briefly or still rolling forward too fast means braking. Otherwise the axis is set
    // to full reverse, which Drive feeds through the pedals in the next Update.
    if (_breakButtonHoldTime < _settings.minTimeToReverseWhileBrake ||
        forwardSpeed > _settings.maxZVelocityForReverseWhileBrake)
        Brake = true;
    else
        _verticalAxis = -1.0f;
}

void InputHandler::TryJump() {
    _characterJump->TryPerform();
}

void InputHandler::TryReload() {
    Weapon* weapon = nullptr;
    if (!_arsenal->TryGetEquippedWeapon(weapon)) return;
    // Weapons that are not guns have nothing to reload and are passed over.
    if (auto* gun = dynamic_cast<Gun*>(weapon)) gun->Reload();
}

void InputHandler::UseEquippedWeaponIfCan() {
    Weapon* weapon = nullptr;
    if (_arsenal->TryGetEquippedWeapon(weapon) && weapon->CanBeUsed()) weapon->Use();
}

void InputHandler::ShiftEquippedWeapon(int offset) {
    Weapon* weapon = nullptr;
    if (!_arsenal->TryGetEquippedWeapon(weapon)) return;
    const int count = _arsenal->WeaponsCount();
    const int current = _arsenal->EquippedWeaponIndex();
    int index = WrapIndex(current, offset, count);
    // The arsenal skips weapons not owned by searching forward, which would turn "previous" from
    // the first weapon back into the first one; going back skips them backwards.
    if (offset < 0) {
        // Ends at the first owned weapon or back at the current one. With three weapons, the first
        // equipped and the last not owned, the search goes from 2 to 1.
        while (index != current &&
               !_arsenal->OwnsWeapon(_arsenal->Weapons()[static_cast<std::size_t>(index)]->Config()))
            index = WrapIndex(index, -1, count);
    }
    _arsenal->SetEquippedWeaponIndex(index);
}

void InputHandler::RotateCamera(float sideAxis, float verticalAxis) {
    // A turn about the side axis comes from vertical movement, hence the height, and the other
    // from horizontal movement, hence the width: 108 pixels on a 1080 high view give 0.1. The
    // lower limit of 1 prevents division by zero.
    const float width = _camera ? static_cast<float>(_camera->PixelWidth()) : 1.0f;
    const float height = _camera ? static_cast<float>(_camera->PixelHeight()) : 1.0f;
    RotateCameraViewport(sideAxis / std::max(height, 1.0f), verticalAxis / std::max(width, 1.0f));
}

void InputHandler::RotateCameraViewport(float sideAxis, float verticalAxis) {
    // A NaN or infinity would spoil the node's rotation, and later turns start from that rotation.
    if (!std::isfinite(sideAxis) || !std::isfinite(verticalAxis)) return;
    const glm::vec3 angles = engine::EulerAngles(_cameraNode->Rotation());
    // Remainders, not loops: at 1e13 degrees a float step of 360 changes nothing. The pitch read
    // back in 0 .. 360 is brought into -180 .. 180 before the drag, so a huge drag stops at a bound.
    const float pitch =
        std::clamp(std::remainder(angles.x, 360.0f) + sideAxis, _settings.minZAngle, _settings.maxZAngle);
    // Kept within half a turn of zero: 350 plus 20 becomes 10.
    const float yaw = std::remainder(angles.y + std::remainder(verticalAxis, 360.0f), 360.0f);
    _cameraNode->SetRotation(engine::Euler(pitch, yaw, angles.z));
    // Raised even if the pitch was stopped at its bound, so subscribers hear of the attempt as
    // well.
    _rotatedCamera.Raise(*this);
}

}  // namespace game
