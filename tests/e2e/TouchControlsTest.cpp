#include "GameFixture.h"

#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/App/UI/GameHud.h"
#include "Plugins/App/Weapons/Gun.h"

#include "Engine/Input/Utf8.h"
#include "Engine/Math/Rotation.h"
#include "Engine/UI/Text.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

using engine::InputEventType;

// Centres of the controls on a 1280 x 720 screen.
constexpr glm::vec2 kJump{940.0f, 90.0f};
constexpr glm::vec2 kReload{1050.0f, 340.0f};
constexpr glm::vec2 kSwitchWeapon{1180.0f, 340.0f};
constexpr glm::vec2 kEnterOrExitCar{920.0f, 340.0f};
constexpr glm::vec2 kMovePad{190.0f, 150.0f};
// Open street above the pads: only the camera drag area lies there.
constexpr glm::vec2 kOpenStreet{640.0f, 500.0f};

struct Caption {
    glm::vec2 at;
    const char* button;
    const char* text;
};

std::size_t VisibleCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = engine::DecodeUtf8(utf8, i);
        if (c != ' ' && c != '\n') ++count;
    }
    return count;
}

class TouchControlsFixture : public GameFixture {
protected:
    std::string UnderFinger(glm::vec2 at) {
        Frames(1);
        const engine::UiElement* hit = ui.Events().Raycast(at);
        return hit ? hit->Name() : "nothing";
    }
    void Tap(glm::vec2 at) {
        Touch(InputEventType::TouchDown, 0, at);
        Frames(1);
        Touch(InputEventType::TouchUp, 0, at);
        Frames(1);
    }
    // The button under each point carries its caption, every character of it drawn inside the
    // button. Points are on a 1280 x 720 screen, scaled to screens of the same shape.
    void ExpectCaptions(std::span<const Caption> captions) {
        Frames(1);
        const glm::vec2 scale = ui.ScreenSize() / glm::vec2(1280.0f, 720.0f);
        for (const Caption& caption : captions) {
            SCOPED_TRACE(caption.button);
            const engine::UiElement* hit = ui.Events().Raycast(caption.at * scale);
            ASSERT_NE(hit, nullptr);
            ASSERT_EQ(hit->Name(), caption.button);
            const auto* label = dynamic_cast<const engine::Text*>(hit->FindChild(game::GameHud::kLabelName));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetText(), caption.text);
            EXPECT_EQ(label->Glyphs().size(), VisibleCharacters(caption.text))
                << "a character the font lacks";
            const engine::UiRect button = label->Rect();
            for (const auto& glyph : label->Glyphs()) {
                EXPECT_TRUE(button.Contains(glyph.min) && button.Contains(glyph.max))
                    << "a glyph spills out of its button";
            }
        }
    }
    // The walking pad pushed by the given offset and held for the given frames, then let go.
    void PushMovePad(glm::vec2 offset, int frames) {
        Touch(InputEventType::TouchDown, 1, kMovePad);
        Frames(1);
        Touch(InputEventType::TouchMove, 1, kMovePad + offset);
        Frames(frames);
        Touch(InputEventType::TouchUp, 1, kMovePad + offset);
    }
};

TEST_F(TouchControlsFixture, TheFirstTapBringsTheControlsUpAndJumpsThePlayer) {
    ASSERT_EQ(UnderFinger(kJump), "nothing");
    Frames(10);
    Tap(kJump);
    EXPECT_EQ(UnderFinger(kJump), game::GameHud::kJumpButton);
    float highest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        highest = std::max(highest, PlayerPosition().y - start.y);
    }
    EXPECT_NEAR(highest, 1.0f, 0.15f);
    EXPECT_NEAR(PlayerPosition().y, start.y, 0.05f);
}

TEST_F(TouchControlsFixture, TheMovementJoystickWalksAndTheSwitchButtonChangesWeapon) {
    // Pushed nearly straight up and held for two seconds, the first touch of the game.
    PushMovePad({8.0f, 200.0f}, 120);
    Frames(60);
    EXPECT_EQ(UnderFinger(kMovePad), game::GameHud::kMoveJoystick);
    const glm::vec3 moved = PlayerPosition() - start;
    // Nearly straight up snaps to straight forward: 3.5 m/s for 2 s, less speeding up.
    EXPECT_GT(glm::dot(moved, forward), 6.0f);
    EXPECT_NEAR(glm::dot(moved, right), 0.0f, 0.1f);

    ASSERT_EQ(UnderFinger(kSwitchWeapon), game::GameHud::kSwitchWeaponButton);
    const int before = Equipped();
    Tap(kSwitchWeapon);
    EXPECT_NE(Equipped(), before);

    // Walking with a gun in hand fires nothing: only the shooting joystick fires.
    auto& gun = dynamic_cast<game::Gun&>(scene.arsenal->EquippedWeapon());
    const int clip = gun.BulletsInClip();
    PushMovePad({0.0f, 200.0f}, 60);
    Frames(1);
    EXPECT_EQ(gun.BulletsInClip(), clip);
}

}  // namespace

namespace {

constexpr glm::vec2 kShootPad{1120.0f, 150.0f};

TEST_F(TouchControlsFixture, TheShootingJoystickTurnsTheCameraOnlyAfterAShortHold) {
    const engine::Transform& node = world.FindObjectOfType<game::InputHandler>()->CameraNode();
    const float yaw = engine::EulerAngles(node.Rotation()).y;
    // All the way right: the deflection is a turning rate.
    Touch(InputEventType::TouchDown, 2, kShootPad);
    Touch(InputEventType::TouchMove, 2, kShootPad + glm::vec2(100.0f, 0.0f));
    Frames(5);
    EXPECT_NEAR(engine::EulerAngles(node.Rotation()).y, yaw, 1e-4f) << "not within the first 0.1 s";
    Frames(55);
    Touch(InputEventType::TouchUp, 2, kShootPad + glm::vec2(100.0f, 0.0f));
    Frames(1);
    // 90 degrees a second at full deflection for the rest of the second.
    EXPECT_NEAR(engine::EulerAngles(node.Rotation()).y - yaw, 90.0f * 55.0f / 60.0f, 3.0f);
    EXPECT_EQ(UnderFinger(kShootPad), game::GameHud::kShootJoystick);
}

TEST_F(TouchControlsFixture, KeysAndMouseLeaveTheControlsHiddenAndWalkingWithKeysPutsThemAway) {
    // A left click on the jump button's place neither shows the controls nor jumps.
    Push(InputEventType::MouseDown, static_cast<int>(engine::MouseButton::Left), kJump);
    Frames(1);
    Push(InputEventType::MouseUp, static_cast<int>(engine::MouseButton::Left), kJump);
    HoldKey(engine::KeyCode::W, 10);
    EXPECT_EQ(UnderFinger(kJump), "nothing");
    // The play screen draws over the street whatever the input; the controls' canvas is down.
    EXPECT_EQ(UnderFinger(kMovePad), "nothing") << "nothing of the controls is up";
    const glm::vec3 before = PlayerPosition();
    Frames(30);
    EXPECT_NEAR(PlayerPosition().y, before.y, 0.05f);

    const int first = Equipped();
    Tap(kSwitchWeapon);
    EXPECT_NE(Equipped(), first);
    EXPECT_EQ(UnderFinger(kMovePad), game::GameHud::kMoveJoystick);

    // Keys while a finger rests on the screen leave them up.
    Touch(InputEventType::TouchDown, 1, kOpenStreet);
    HoldKey(engine::KeyCode::W, 10);
    Touch(InputEventType::TouchUp, 1, kOpenStreet);
    EXPECT_EQ(UnderFinger(kSwitchWeapon), game::GameHud::kSwitchWeaponButton);
    // Walking with the keys and no finger down puts them away; the next tap still acts.
    HoldKey(engine::KeyCode::D, 10);
    EXPECT_EQ(UnderFinger(kSwitchWeapon), "nothing");
    const int second = Equipped();
    Tap(kSwitchWeapon);
    EXPECT_NE(Equipped(), second);
    EXPECT_EQ(UnderFinger(kSwitchWeapon), game::GameHud::kSwitchWeaponButton);
}

TEST_F(TouchControlsFixture, OnFootButtonsSayWhatTheyDoOnLargeAndSmallScreens) {
    Tap(kOpenStreet);
    const Caption onFoot[] = {
        {kJump, game::GameHud::kJumpButton, "Jump"},
        {kReload, game::GameHud::kReloadButton, "Reload"},
        {kSwitchWeapon, game::GameHud::kSwitchWeaponButton, "Switch\nweapon"},
        {kEnterOrExitCar, game::GameHud::kEnterCarButton, "Get in"},
    };
    ExpectCaptions(onFoot);
    ui.SetScreenSize({640.0f, 360.0f});
    ExpectCaptions(onFoot);
}

}  // namespace

namespace {

constexpr glm::vec2 kBrake{940.0f, 90.0f};
constexpr glm::vec2 kSteerLeft{90.0f, 380.0f};
constexpr glm::vec2 kSteerRight{240.0f, 380.0f};

class CarTouchControlsFixture : public TouchControlsFixture {
protected:
    CarTouchControlsFixture() : car(&ParkSedanBesidePlayer()), passenger(&PlayerPassenger()) {}

    game::Car* car;
    game::CharacterInVehicle* passenger;
};

TEST_F(CarTouchControlsFixture, CarButtonsShowOnlyInTheCarAndGetInDriveBrakeAndGetOut) {
    Tap(kOpenStreet);
    EXPECT_EQ(UnderFinger(kSteerLeft), game::GameHud::kCameraDragArea);
    ASSERT_EQ(UnderFinger(kEnterOrExitCar), game::GameHud::kEnterCarButton);
    Tap(kEnterOrExitCar);
    ASSERT_EQ(passenger->State(), game::PassengerState::Entering);
    // Without the seat animations nothing ends the entering; with them this is a no-op.
    Frames(60);
    passenger->OnFinishedEntering();
    ASSERT_EQ(passenger->State(), game::PassengerState::Inside);

    EXPECT_EQ(UnderFinger(kJump), game::GameHud::kBrakeButton);
    EXPECT_EQ(UnderFinger(kEnterOrExitCar), game::GameHud::kExitCarButton);
    EXPECT_EQ(UnderFinger(kSteerLeft), game::GameHud::kSteerLeftButton);
    EXPECT_EQ(UnderFinger(kSwitchWeapon), game::GameHud::kCameraDragArea);
    const Caption inCar[] = {
        {kBrake, game::GameHud::kBrakeButton, "Brake"},
        {kEnterOrExitCar, game::GameHud::kExitCarButton, "Get out"},
        {kSteerLeft, game::GameHud::kSteerLeftButton, "\u25C0"},
        {kSteerRight, game::GameHud::kSteerRightButton, "\u25B6"},
    };
    ExpectCaptions(inCar);

    // Throttle on the movement joystick, steering on the left button.
    Touch(InputEventType::TouchDown, 1, kMovePad);
    Touch(InputEventType::TouchDown, 3, kSteerLeft);
    Frames(1);
    Touch(InputEventType::TouchMove, 1, kMovePad + glm::vec2(0.0f, 200.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(car->Throttle, 1.0f);
    EXPECT_FLOAT_EQ(car->Steer, -1.0f);
    EXPECT_FALSE(car->Brake);
    Frames(60);
    EXPECT_GT(car->Speed(), 1.5f);
    Touch(InputEventType::TouchUp, 1, kMovePad + glm::vec2(0.0f, 200.0f));
    Touch(InputEventType::TouchUp, 3, kSteerLeft);
    Frames(1);
    EXPECT_FLOAT_EQ(car->Throttle, 0.0f);
    EXPECT_FLOAT_EQ(car->Steer, 0.0f);

    // The brake held: it brakes while the car rolls on, then backs it up.
    Touch(InputEventType::TouchDown, 4, kBrake);
    Frames(1);
    EXPECT_TRUE(car->Brake);
    bool reversed = false;
    for (int i = 0; i < 300 && !reversed; ++i) {
        Frames(1);
        reversed = car->Throttle < 0.0f;
    }
    EXPECT_TRUE(reversed);
    EXPECT_FALSE(car->Brake);
    Touch(InputEventType::TouchUp, 4, kBrake);
    Frames(1);
    EXPECT_FLOAT_EQ(car->Throttle, 0.0f);

    Tap(kEnterOrExitCar);
    // Walking out of a crawling car, jumping out of a faster one.
    EXPECT_NE(passenger->State(), game::PassengerState::Inside);
}

}  // namespace
