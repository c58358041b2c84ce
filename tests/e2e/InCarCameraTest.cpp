/*
 * Follows the camera while the player gets into a parked sedan. The camera is first turned 90
 * degrees off the car, then its distance, yaw and roll are sampled as frames pass: it must hold
 * still at first, then swing round gradually and end up behind the car. The samples build on each
 * other, so changing one frame count shifts the later ones.
 */
#include "GameFixture.h"

#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/CameraRig.h"

#include <cmath>

namespace {

float Signed(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// A sedan parked on the player's right, facing the way the player faces, its driver's door at the
// player's side.
class InCarCameraFixture : public GameFixture {
protected:
    // The template has to be registered before Instantiate can find it by the settings' name.
    InCarCameraFixture() {
        const game::CarSettings settings =
            game::LoadCarSettings(content.contentDir / "vehicles" / "sedan.json");
        game::CarTemplate::Register(world, settings, content.bus, content.destroyedBus);
        car = &world.Instantiate(settings.name);
        car->GetTransform().SetPositionAndRotation(start + right * 1.6f - forward * 0.1f,
                                                   scene.player->GetTransform().Rotation());
        node = &world.FindObjectOfType<game::InputHandler>()->CameraNode();
        rig = node->GetGameObject().GetComponent<engine::CameraRig>();
        Frames(60);
    }

    game::PassengerState Seat() const {
        return scene.player->GetTransform()
            .Find(game::CarUserKit::kDetectorName)
            ->GetGameObject()
            .GetComponent<game::CharacterInVehicle>()
            ->State();
    }
    // The node's yaw off the car's, and its roll.
    float YawOffCar() const {
        // The difference is wrapped too: a node at 350 and a car at 80 give 270, which reads as
        // -90.
        return Signed(engine::EulerAngles(node->Rotation()).y -
                      engine::EulerAngles(car->GetTransform().Rotation()).y);
    }
    float Roll() const { return Signed(engine::EulerAngles(node->Rotation()).z); }

    engine::GameObject* car = nullptr;
    engine::Transform* node = nullptr;
    engine::CameraRig* rig = nullptr;
};

TEST_F(InCarCameraFixture, GettingInPullsTheCameraBackAndSwingsItBehindTheCarOnceLeftAlone) {
    TurnCamera(480.0f);
    const float turned = YawOffCar();
    ASSERT_NEAR(turned, 90.0f, 2.0f);

    HoldKey(engine::KeyCode::E, 1);
    ASSERT_NE(Seat(), game::PassengerState::Outside) << "the player did not get in";
    Frames(30);
    // Half a second in, the distance must already be exactly 10 while the yaw has not begun to
    // move.
    EXPECT_FLOAT_EQ(rig->CameraDistance(), 10.0f);
    EXPECT_NEAR(YawOffCar(), turned, 0.2f) << "swung before the player left the camera alone";

    Frames(60);
    const float swinging = YawOffCar();
    // About a second and a half after the key press, the yaw must have moved by more than 3
    // degrees without having arrived.
    EXPECT_LT(swinging, turned - 3.0f);
    EXPECT_GT(swinging, 0.0f) << "a swing, not a jump";
    // Seconds, not a quarter of a minute, to come round behind the car.
    Frames(180);
    EXPECT_NEAR(YawOffCar(), 0.0f, 2.0f);
    // Turning about a tilted axis could leave the horizon slanted even with the yaw right.
    EXPECT_NEAR(Roll(), 0.0f, 1e-3f);
}

}  // namespace
