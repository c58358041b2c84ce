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
// lower right, and buttons above it to jump, reload, switch weapons and get into a car; in a car
// the on-foot buttons give way to brake (reversing when held at a crawl), steering and getting
// out. Their components go on `controls` before the input handler so that they write before it
// reads; Bind hands the buttons to the handler once it exists. Every button carries a caption.
// The controls stay hidden until the first touch (which still presses what it lands on) and hide
// again when the player walks with keys or a gamepad. Without an interface in the world there is
// nothing to touch and nothing is added.
class GameHud {
public:
    static constexpr const char* kCanvasName = "HUD";
    static constexpr const char* kJumpButton = "Jump";
    static constexpr const char* kReloadButton = "Reload";
    static constexpr const char* kSwitchWeaponButton = "Switch Weapon";
    static constexpr const char* kMoveJoystick = "Move Joystick";
    static constexpr const char* kShootJoystick = "Shoot Joystick";
    static constexpr const char* kCameraDragArea = "Camera Drag Area";
    static constexpr const char* kEnterCarButton = "Enter Car";
    static constexpr const char* kExitCarButton = "Exit Car";
    static constexpr const char* kBrakeButton = "Brake";
    static constexpr const char* kSteerLeftButton = "Steer Left";
    static constexpr const char* kSteerRightButton = "Steer Right";
    // The caption under each button.
    static constexpr const char* kLabelName = "Label";

    static GameHud AddControls(engine::World& world, engine::GameObject& controls);
    void Bind(InputHandler& handler) const;

private:
    HoldButton* _jump = nullptr;
    engine::Button* _reload = nullptr;
    engine::Button* _switchWeapon = nullptr;
    engine::Button* _enterCar = nullptr;
    engine::Button* _exitCar = nullptr;
    HoldButton* _brake = nullptr;
};

}  // namespace game
