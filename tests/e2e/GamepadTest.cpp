/*
 * Drives the game with gamepad events alone and checks weapons, camera and car in turn. Buttons
 * and axes enter the same input queue as keys and take effect in the frames run afterwards, so
 * each test pushes an event, runs some frames and then reads the game's state. Frame counts stand
 * for time at 60 frames a second.
 */
#include "GameFixture.h"

#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

#include "Engine/Math/Rotation.h"

#include <cmath>

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEventType;
using game::WeaponLoadout;

class GamepadFixture : public GameFixture {
protected:
    void Pad(GamepadButton button, bool down) {
        Push(down ? InputEventType::GamepadDown : InputEventType::GamepadUp, static_cast<int>(button));
    }
    void Press(GamepadButton button) {
        Pad(button, true);
        Frames(1);
        Pad(button, false);
        Frames(1);
    }
    // The value holds until another event for the same axis arrives, so a test has to send 0 to
    // let go. Push cannot be used here because it carries no value.
    void Stick(GamepadAxis axis, float value) {
        input.GetInput().Push(engine::InputEvent{
            .type = InputEventType::GamepadAxisMotion, .code = static_cast<int>(axis), .value = value});
    }
    // Pitch and yaw in -180 .. 180.
    glm::vec2 CameraAngles() const {
        const glm::vec3 angles =
            engine::EulerAngles(world.FindObjectOfType<game::InputHandler>()->CameraNode().Rotation());
        // Wrapping turns 350 into -10, which lets the tilt limit below be compared as a negative
        // pitch.
        return {std::remainder(angles.x, 360.0f), std::remainder(angles.y, 360.0f)};
    }
};

TEST_F(GamepadFixture, ShouldersSwitchWeaponsTheTriggerFiresAndXReloads) {
    ASSERT_EQ(Equipped(), WeaponLoadout::kFistsIndex);
    Press(GamepadButton::RightShoulder);
    ASSERT_EQ(Equipped(), WeaponLoadout::kPistolIndex);
    auto& pistol = dynamic_cast<game::Gun&>(scene.arsenal->EquippedWeapon());
    const int clip = pistol.BulletsInClip();
    Stick(GamepadAxis::RightTrigger, 1.0f);
    Frames(1);
    Stick(GamepadAxis::RightTrigger, 0.0f);
    Frames(5);
    EXPECT_EQ(pistol.BulletsInClip(), clip - 1);
    // Half pulled is not yet a shot.
    Frames(60);
    // A second has passed since the shot, so a shorter delay between shots cannot be what keeps
    // the clip unchanged.
    Stick(GamepadAxis::RightTrigger, 0.4f);
    Frames(5);
    EXPECT_EQ(pistol.BulletsInClip(), clip - 1);
    Stick(GamepadAxis::RightTrigger, 0.0f);

    Press(GamepadButton::X);
    Frames(240);
    EXPECT_EQ(pistol.BulletsInClip(), pistol.ClipSize());

    Press(GamepadButton::LeftShoulder);
    EXPECT_EQ(Equipped(), WeaponLoadout::kFistsIndex);
    Press(GamepadButton::RightShoulder);
    EXPECT_EQ(Equipped(), WeaponLoadout::kPistolIndex);
}

TEST_F(GamepadFixture, TheRightStickTurnsAndTiltsTheCameraAtItsRate) {
    const glm::vec2 before = CameraAngles();
    Stick(GamepadAxis::RightX, 1.0f);
    Frames(30);
    Stick(GamepadAxis::RightX, 0.1f);  // inside the dead zone
    Frames(30);
    const glm::vec2 turned = CameraAngles();
    // 150 degrees a second for 30 frames is 75 degrees. If the 0.1 had counted in proportion, the
    // next 30 frames would have added 7.5, well outside the tolerance.
    EXPECT_NEAR(std::remainder(turned.y - before.y, 360.0f), 150.0f * 30.0f / 60.0f, 1.0f);
    // Stick up looks up, which lowers the pitch, down to the handler's limit.
    Stick(GamepadAxis::RightX, 0.0f);
    Stick(GamepadAxis::RightY, 1.0f);
    Frames(10);
    // 90 degrees a second for 10 frames is 15 degrees. This holds only while the limit of -10 is
    // not yet reached, so the pitch has to start at about 5 or more.
    EXPECT_NEAR(CameraAngles().x - turned.x, -90.0f * 10.0f / 60.0f, 0.5f);
    Frames(120);
    EXPECT_NEAR(CameraAngles().x, -10.0f, 0.5f);
}

TEST_F(GamepadFixture, InACarYGetsInAndOutTheStickDrivesAndBBrakes) {
    game::Car& car = ParkSedanBesidePlayer();
    game::CharacterInVehicle& passenger = PlayerPassenger();
    Press(GamepadButton::Y);
    ASSERT_EQ(passenger.State(), game::PassengerState::Entering);
    Frames(60);
    passenger.OnFinishedEntering();  // a no-op once the seat animations end it
    ASSERT_EQ(passenger.State(), game::PassengerState::Inside);

    Stick(GamepadAxis::LeftY, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(car.Throttle, 1.0f);
    EXPECT_FALSE(car.Brake);
    Stick(GamepadAxis::LeftY, 0.0f);
    Pad(GamepadButton::B, true);
    Frames(1);
    EXPECT_TRUE(car.Brake);
    EXPECT_FLOAT_EQ(car.Throttle, 0.0f);
    Pad(GamepadButton::B, false);
    // B is let go first, so after the next frame the brake can only come from the trigger.
    Stick(GamepadAxis::LeftTrigger, 1.0f);
    Frames(1);
    EXPECT_TRUE(car.Brake);
    Stick(GamepadAxis::LeftTrigger, 0.0f);
    Frames(120);

    Press(GamepadButton::Y);
    // Exiting and Outside both pass: the test asks only that the second press starts the way out.
    EXPECT_NE(passenger.State(), game::PassengerState::Inside);
}

}  // namespace
