/*
 * Drives the camera rig's node with a player on foot and in the parked sedan, and measures its
 * angles frame by frame. The fixture sets up the player, rig, input and UI; Build then adds the
 * swing and the touch controls, and GetIn seats the player. Touches go in through the input
 * system, so a drag takes the same path as on a screen. Timing is counted in frames of 0.02 s, so
 * each helper that runs frames also uses up part of the swing's one second wait. The automatic
 * camera is tested on an object of its own, and the speed cap without a world.
 */
#include "vehicles/SeatFixture.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Controls/BlendTowardsCar.h"
#include "Plugins/App/Controls/InCarAutoCamera.h"
#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/App/Controls/InputHandler_OnRotatedCamera_ResetBlend.h"
#include "Plugins/App/UI/GameHud.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/ConstantWeaponLevelProvider.h"

#include "Engine/Core/Errors.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraRig.h"
#include "Engine/UI/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::InputEventType;

constexpr const char* kPlayerTemplate = "Camera Test Player";

// Degrees in -180 .. 180.
float Signed(float degrees) {
    // The remainder is taken to the nearest full turn: 350 gives -10 and 270 gives -90, while 90
    // stays 90.
    return std::remainder(degrees, 360.0f);
}

// An unarmed player who can use cars, beside the parked sedan's driver door, with the camera rig's
// node turned a quarter to the right of the car and the game's touch controls on a 1280 x 720 screen.
class CameraInCarTest : public vehicles_test::SeatTest {
protected:
    // The player template extends the car user's template, so the person can enter cars. The empty
    // projectile list and the weapon level of 0 leave the player unarmed. The node's yaw of 90 and
    // the rig's distance of 5 are the starting values the tests measure against.
    CameraInCarTest() {
        world.Templates().Register(kPlayerTemplate, [](engine::World& w) -> engine::GameObject& {
            engine::GameObject& person = w.Templates().Get(game::CarUserKit::kTemplateName)(w);
            person.AddComponent<game::Player>();
            engine::GameObject& weapons = w.CreateGameObject("Weapons", &person.GetTransform());
            person.AddComponent<game::ConstantWeaponLevelProvider>(0);
            person.AddComponent<game::CharacterArsenal>(&weapons.GetTransform(),
                                                        std::vector<game::ProjectileCount>{});
            return person;
        });
        player = &world.Instantiate(kPlayerTemplate);
        player->GetTransform().SetPosition({-1.6f, 0, 0.1f});
        engine::GameObject& eye = world.CreateGameObject("Main Camera");
        eye.AddComponent<engine::Camera>();
        node = &world.CreateGameObject("Camera Node");
        node->GetTransform().SetRotation(engine::Euler(0, 90, 0));
        rig = &node->AddComponent<engine::CameraRig>(&eye.GetTransform(), &player->GetTransform());
        rig->SetCameraDistance(5.0f);
        // Ten frames pass before a test body starts.
        Run(0.2f);
    }

    // The swing on the node, reset by the player's turns, and the controls that turn it.
    game::BlendTowardsCar& Build(const game::BlendTowardsCar::Settings& settings = {}) {
        // The controls stay inactive until the HUD is bound to the input handler, then go live
        // together. The component linking turns to the swing is added last, when both the handler
        // and the swing exist, and one frame runs before the caller gets the swing.
        auto& blend = node->AddComponent<game::BlendTowardsCar>(settings);
        engine::GameObject& controls = world.CreateGameObject("Controls");
        controls.SetActive(false);
        const game::GameHud hud = game::GameHud::AddControls(world, controls);
        hud.Bind(controls.AddComponent<game::InputHandler>(&node->GetTransform()));
        controls.SetActive(true);
        node->AddComponent<game::InputHandler_OnRotatedCamera_ResetBlend>();
        Steps(1);
        return blend;
    }

    // Into the driver's seat: the walk to the seat in frames, then the end of the clip.
    void GetIn() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Enter(*player).TryEnterNearest(), game::CarEnter::Result::Success);
        Run(0.5f);
        Passenger(*player).OnFinishedEntering();
        Steps(1);
    }
    // No frame runs after the exit has finished, so the caller runs one before checking what the
    // exit changed.
    void GetOut() {
        Passenger(*player).Exit(false, false);
        Steps(1);
        Passenger(*player).OnFinishedExiting();
    }

    // One frame runs for each event, so a drag costs three frames and the camera turns in the
    // second. Positions are absolute while the second argument is an offset: from 640 by 128 ends
    // at 768. The shared pointer id ties the three events into one touch.
    void Drag(glm::vec2 from, glm::vec2 by) {
        input.GetInput().Push(
            engine::InputEvent{.type = InputEventType::TouchDown, .pointerId = 3, .position = from});
        Steps(1);
        input.GetInput().Push(
            engine::InputEvent{.type = InputEventType::TouchMove, .pointerId = 3, .position = from + by});
        Steps(1);
        input.GetInput().Push(
            engine::InputEvent{.type = InputEventType::TouchUp, .pointerId = 3, .position = from + by});
        Steps(1);
    }

    glm::quat NodeRotation() const { return node->GetTransform().Rotation(); }
    // Angles are brought to the signed range so that a roll a hair below zero reads as -0.1 rather
    // than 359.9 and can be compared with 0.
    glm::vec3 NodeAngles() const {
        const glm::vec3 angles = engine::EulerAngles(NodeRotation());
        return {Signed(angles.x), Signed(angles.y), Signed(angles.z)};
    }
    // How far the node's yaw is from the car's.
    float YawOffCar() const {
        return Signed(NodeAngles().y - engine::EulerAngles(car->GetTransform().Rotation()).y);
    }
    // Degrees per second of yaw over the next frame.
    float YawRate() {
        // This runs a frame of its own, which counts towards the timing of the calling test. The
        // absolute value makes the rate the same for either direction.
        const float before = YawOffCar();
        Steps(1);
        return std::abs(YawOffCar() - before) / kStep;
    }

    // The world comes from the base fixture, so it exists before these two are built on it and
    // outlives them. The pointers below do not own their objects, which belong to the world.
    engine::InputSystem input{world};
    engine::UiSystem ui{world};
    engine::GameObject* player = nullptr;
    engine::GameObject* node = nullptr;
    engine::CameraRig* rig = nullptr;
};

TEST_F(CameraInCarTest, InTheCarTheSwingWaitsASecondThenGainsOneDegreePerSecondEverySecond) {
    game::BlendTowardsCar& blend = Build();
    GetIn();
    // Frames already spent getting in may have used up some of the wait, so the count starts
    // afresh here.
    blend.ResetAcceleration();
    const float off = YawOffCar();
    ASSERT_NEAR(off, 90.0f, 0.5f);

    // 49 frames are 0.98 s, one frame short of the delay.
    Steps(49);
    EXPECT_FLOAT_EQ(YawOffCar(), off) << "turned before the delay";
    // 3 s after the reset: two seconds of speeding up.
    Steps(100);
    // After two seconds at 1 degree per second squared the speed is 2 degrees per second, and the
    // angle covered is half of 1 times 2 squared, also 2 degrees.
    EXPECT_NEAR(YawRate(), 2.0f, 0.05f);
    EXPECT_NEAR(off - YawOffCar(), 2.0f, 0.1f);
    EXPECT_NEAR(NodeAngles().z, 0.0f, 1e-3f);
}

TEST_F(CameraInCarTest, ADragOverTheScreenTurnsTheCameraAndTheSwingStartsOverFromRest) {
    Build();
    GetIn();
    Run(5.0f);
    ASSERT_GT(YawRate(), 1.0f) << "not swinging yet";

    // 128 pixels of a 1280 pixel wide screen to the right.
    const float before = YawOffCar();
    // A tenth of the width turns the camera 18 degrees; the bound of 16 leaves room for the swing
    // pulling back meanwhile.
    Drag({640.0f, 360.0f}, {128.0f, 0.0f});
    const float turned = YawOffCar();
    EXPECT_GT(turned - before, 16.0f);

    // The drag ended two frames ago; the wait counts from the last turn.
    Steps(47);
    EXPECT_FLOAT_EQ(YawOffCar(), turned) << "swung during the wait";
    // Counted from the turn, 2 + 47 + 26 frames make 75, or 1.5 s. Less the one second wait, that
    // leaves half a second of speeding up, hence 0.5 degrees per second.
    Steps(26);
    EXPECT_NEAR(YawRate(), 0.5f, 0.08f) << "the speed was not reset";
}

TEST_F(CameraInCarTest, DragsTurnTheCameraOnlyWhereNoOtherControlLies) {
    Build();
    struct Case {
        const char* name;
        glm::vec2 from;
        glm::vec2 by;
        glm::vec2 pitchAndYaw;  // degrees the camera turns
    };
    // The full width is worth 180 degrees of yaw and the full height 90 of pitch: 72 of 720 pixels
    // upwards gives -9. The last two drags start on a button and leave it, yet must not turn the
    // camera. The player stays on foot, so no swing disturbs the numbers.
    const Case cases[] = {
        {"right over the middle", {640.0f, 400.0f}, {128.0f, 0.0f}, {0.0f, 18.0f}},
        {"up over the middle", {640.0f, 400.0f}, {0.0f, 72.0f}, {-9.0f, 0.0f}},
        {"left along the top", {900.0f, 700.0f}, {-256.0f, 0.0f}, {0.0f, -36.0f}},
        {"from the jump button", {940.0f, 90.0f}, {-200.0f, 150.0f}, {0.0f, 0.0f}},
        {"from the reload button", {1050.0f, 340.0f}, {-200.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // Each case starts from where the last one left the node, so only the difference is
        // compared.
        const glm::vec3 before = NodeAngles();
        Drag(c.from, c.by);
        const glm::vec3 after = NodeAngles();
        EXPECT_NEAR(Signed(after.x - before.x), c.pitchAndYaw.x, 0.01f) << c.name;
        EXPECT_NEAR(Signed(after.y - before.y), c.pitchAndYaw.y, 0.01f) << c.name;
    }
}

TEST_F(CameraInCarTest, TheCameraPullsBackInTheCarAndComesBackToItsOwnDistanceOnFoot) {
    Build();
    EXPECT_FLOAT_EQ(rig->CameraDistance(), 5.0f);
    GetIn();
    EXPECT_FLOAT_EQ(rig->CameraDistance(), 10.0f);
    GetOut();
    // GetOut ends without a frame, and the distance is checked after one.
    Steps(1);
    EXPECT_FLOAT_EQ(rig->CameraDistance(), 5.0f);
}

TEST_F(CameraInCarTest, ARolledTargetIsReachedWithoutEverRolling) {
    game::BlendTowardsCar::Settings settings;
    // The target is relative to the car. Its pitch of 10 and yaw of -30 must be reached, while its
    // roll of 40 must be ignored.
    settings.baseRotation = engine::Euler(10.0f, -30.0f, 40.0f);
    settings.angularAcceleration = 200.0f;
    Build(settings);
    GetIn();
    float worstRoll = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // Roll is sampled every frame because a check at the end would miss a tilt on the way.
        worstRoll = std::max(worstRoll, std::abs(NodeAngles().z));
    }
    EXPECT_NEAR(worstRoll, 0.0f, 1e-3f);
    EXPECT_NEAR(NodeAngles().x, 10.0f, 0.2f);
    EXPECT_NEAR(YawOffCar(), -30.0f, 0.2f);
}

TEST_F(CameraInCarTest, TheAutoCameraTurnsTowardTheCarAtNinetyDegreesPerSecondAtMost) {
    Build();
    game::InCarAutoCamera::Settings settings;
    settings.extraRotation = engine::Euler(0, 30, 0);
    engine::GameObject& automatic = world.CreateGameObject("Auto Camera");
    automatic.AddComponent<game::InCarAutoCamera>(settings);
    const glm::quat start = engine::Euler(0, -120, 0);
    automatic.GetTransform().SetRotation(start);
    Run(0.5f);
    EXPECT_FLOAT_EQ(engine::Angle(automatic.GetTransform().Rotation(), start), 0.0f) << "turned on foot";

    GetIn();
    // The camera may already have turned while the player was getting in, so it is put back to the
    // start.
    automatic.GetTransform().SetRotation(start);
    const glm::quat target = car->GetTransform().Rotation() * settings.extraRotation;
    float fastest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        const glm::quat before = automatic.GetTransform().Rotation();
        Steps(1);
        fastest = std::max(fastest, engine::Angle(before, automatic.GetTransform().Rotation()) / kStep);
    }
    // From -120 to 30 is 150 degrees. One second at 90 degrees per second leaves 60, which the
    // further second below is enough to cover.
    EXPECT_NEAR(fastest, 90.0f, 0.5f);
    EXPECT_NEAR(engine::Angle(automatic.GetTransform().Rotation(), target), 60.0f, 0.5f);
    Run(1.0f);
    EXPECT_NEAR(engine::Angle(automatic.GetTransform().Rotation(), target), 0.0f, 0.2f);
}

}  // namespace

namespace {

// A negative cap would make the swing turn away from the car.
TEST(BlendTowardsCarSettings, ANegativeSpeedCapIsRejected) {
    game::BlendTowardsCar::Settings settings;
    settings.maxAngularSpeed = -1.0f;
    EXPECT_THROW(game::BlendTowardsCar{settings}, engine::ArgumentOutOfRangeException);
    // Zero is the edge of the allowed range and is accepted.
    settings.maxAngularSpeed = 0.0f;
    EXPECT_NO_THROW(game::BlendTowardsCar{settings});
}

}  // namespace
