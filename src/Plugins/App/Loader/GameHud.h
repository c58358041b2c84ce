#pragma once

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace game {

class HoldButton;
class InputHandler;

// The touch controls on their own canvas: a screen-wide drag area that turns the camera, and
// over it the floating movement joystick in the lower left, the aiming joystick that fires in the
// lower right, and buttons above it to jump, reload and switch weapons. Their components go on
// `controls` before the input handler so that they write before it reads; Bind hands the buttons
// to the handler once it exists. Without an interface in the world there is nothing to touch and
// nothing is added.
class GameHud {
public:
    static constexpr const char* kCanvasName = "HUD";
    static constexpr const char* kJumpButton = "Jump";
    static constexpr const char* kReloadButton = "Reload";
    static constexpr const char* kSwitchWeaponButton = "Switch Weapon";
    static constexpr const char* kMoveJoystick = "Move Joystick";
    static constexpr const char* kShootJoystick = "Shoot Joystick";
    static constexpr const char* kCameraDragArea = "Camera Drag Area";

    static GameHud AddControls(engine::World& world, engine::GameObject& controls);
    void Bind(InputHandler& handler) const;

private:
    HoldButton* _jump = nullptr;
    engine::Button* _reload = nullptr;
    engine::Button* _switchWeapon = nullptr;
};

}  // namespace game
