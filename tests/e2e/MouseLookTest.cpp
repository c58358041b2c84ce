#include "GameFixture.h"

#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/App/Controls/KeyboardMouseControls.h"

#include "Engine/Math/Rotation.h"

#include <cmath>

namespace {

using engine::InputEventType;

class MouseLookFixture : public GameFixture {
protected:
    MouseLookFixture() {
        node = &world.FindObjectOfType<game::InputHandler>()->CameraNode();
        mouse = world.FindObjectOfType<game::KeyboardMouseControls>();
    }
    // Pitch and yaw in -180 .. 180.
    glm::vec2 Angles() const {
        const glm::vec3 angles = engine::EulerAngles(node->Rotation());
        return {std::remainder(angles.x, 360.0f), std::remainder(angles.y, 360.0f)};
    }
    // How far one frame of captured motion turns the camera.
    glm::vec2 TurnBy(glm::vec2 pixels) {
        const glm::vec2 before = Angles();
        Push(InputEventType::MouseDelta, 0, pixels);
        Frames(1);
        const glm::vec2 after = Angles();
        return {after.x - before.x, std::remainder(after.y - before.y, 360.0f)};
    }

    engine::Transform* node = nullptr;
    game::KeyboardMouseControls* mouse = nullptr;
};

// Held in the window the mouse turns the camera with no button, as far as the same travel does
// with the right button held; the player's sensitivity scales it and invert-Y flips the tilt.
TEST_F(MouseLookFixture, ACapturedMouseTurnsTheCameraAloneByThePlayersSettings) {
    const glm::vec2 captured = TurnBy({120.0f, 0.0f});
    EXPECT_NEAR(captured.y, 120.0f / 1280.0f * 240.0f, 0.1f);
    EXPECT_NEAR(captured.x, 0.0f, 1e-3f);

    const glm::vec2 before = Angles();
    TurnCamera(120.0f);
    EXPECT_NEAR(std::remainder(Angles().y - before.y, 360.0f), captured.y, 0.1f)
        << "right-drag turns differently";

    // Mouse up looks up: a smaller pitch.
    EXPECT_LT(TurnBy({0.0f, 20.0f}).x, -1.0f);
    mouse->SetMouse({.sensitivity = 2.0f, .invertY = true});
    EXPECT_NEAR(TurnBy({120.0f, 0.0f}).y, 2.0f * captured.y, 0.2f);
    EXPECT_GT(TurnBy({0.0f, 20.0f}).x, 1.0f) << "invert-Y did not flip the tilt";
}

}  // namespace
