#include "vehicles/SeatFixture.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/App/Controls/PlayerPedals.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyCode.h"

#include <glm/geometric.hpp>

namespace {

using engine::KeyCode;
using game::PassengerState;

// Beside the sedan's doors: each is nearest to its own seat.
constexpr glm::vec3 kDriverDoor{-1.6f, 0.0f, 0.1f};
constexpr glm::vec3 kFrontRightDoor{1.6f, 0.0f, 0.1f};
constexpr glm::vec3 kRearLeftDoor{-1.6f, 0.0f, -0.9f};

// Stands in for the held brake button: calls the handler every frame before the handler runs.
class HeldBrake : public engine::Behaviour {
public:
    bool held = false;
    game::InputHandler* handler = nullptr;

protected:
    void Update() override {
        if (held) handler->BrakeOrReverse();
    }
};

// The player (the person with a loadout and the car kit) next to the parked sedan, with the
// scene's input handler, driven through the input layer in whole frames.
class CarInputTest : public vehicles_test::SeatTest {
protected:
    CarInputTest() {
        fists.SetId("fists");
        fists.SetDamage({15.0f});
        fists.SetCooldown({1.0f});
    }

    engine::GameObject& SpawnPlayer(glm::vec3 at) {
        engine::GameObject& person = world.Instantiate([this](engine::World& w) -> engine::GameObject& {
            engine::GameObject& built = w.Templates().Get(game::PersonTemplate::kName)(w);
            built.AddComponent<game::Player>();
            game::WeaponLoadout::Arm(built,
                                     {.kinds = {.fists = &fists}, .defaultProjectiles = {{&fists, 0}}});
            game::CarUserKit::Add(built, {}, bus);
            return built;
        });
        person.GetTransform().SetPosition(at);
        Run(0.2f);
        engine::GameObject& controls = world.CreateGameObject("Controls");
        brake = &controls.AddComponent<HeldBrake>();
        handler = &controls.AddComponent<game::InputHandler>(&cameraNode.GetTransform());
        brake->handler = handler;
        player = &person;
        return person;
    }

    void Key(KeyCode key, bool down) {
        input.GetInput().Push(
            engine::InputEvent{.type = down ? engine::InputEventType::KeyDown : engine::InputEventType::KeyUp,
                               .code = static_cast<int>(key)});
    }
    void PressE() {
        Key(KeyCode::E, true);
        Steps(1);
        Key(KeyCode::E, false);
        Steps(1);
    }
    PassengerState State() const { return Passenger(*player).State(); }

    // The player in the driver's seat, entering finished.
    void SeatPlayerAtTheWheel() {
        SpawnPlayer(kDriverDoor);
        PressE();
        ASSERT_EQ(State(), PassengerState::Entering);
        Passenger(*player).OnFinishedEntering();
        Steps(1);
    }

    engine::InputSystem input{world};
    engine::GameObject& cameraNode = world.CreateGameObject("Camera Node");
    game::WeaponConfig fists;
    engine::GameObject* player = nullptr;
    game::InputHandler* handler = nullptr;
    HeldBrake* brake = nullptr;
};

struct SeatCase {
    const char* name;
    glm::vec3 door;
    PassengerState state;
    bool someoneAtTheWheel;  // keeps a passenger from moving over to the driver's seat
    bool drives;
};

void PrintTo(const SeatCase& c, std::ostream* os) {
    *os << c.name;
}

class SeatTable : public CarInputTest, public testing::WithParamInterface<SeatCase> {};

TEST_P(SeatTable, OnlyADriverFullyInsideDrivesAndEGetsOutOfEverySeat) {
    const SeatCase& c = GetParam();
    if (c.someoneAtTheWheel) Seated(kDriverDoor);
    SpawnPlayer(c.door);
    // On foot, E gets into the nearest seat.
    PressE();
    ASSERT_EQ(State(), PassengerState::Entering);
    if (c.state != PassengerState::Entering) {
        Passenger(*player).OnFinishedEntering();
        Steps(1);
    }
    if (c.state == PassengerState::Exiting) PressE();
    ASSERT_EQ(State(), c.state);

    game::Car& car = TheCar();
    car.Throttle = 0.25f;
    car.Steer = 0.25f;
    car.Brake = false;
    for (KeyCode key : {KeyCode::W, KeyCode::D, KeyCode::Space}) Key(key, true);
    Steps(1);
    if (c.drives) {
        EXPECT_FLOAT_EQ(car.Throttle, 1.0f);
        EXPECT_FLOAT_EQ(car.Steer, 1.0f);
        EXPECT_TRUE(car.Brake);  // the jump button brakes
    } else {
        EXPECT_FLOAT_EQ(car.Throttle, 0.25f);
        EXPECT_FLOAT_EQ(car.Steer, 0.25f);
        EXPECT_FALSE(car.Brake);
    }
    for (KeyCode key : {KeyCode::W, KeyCode::D, KeyCode::Space}) Key(key, false);
    Steps(1);

    PressE();
    EXPECT_EQ(State(), c.state == PassengerState::Inside ? PassengerState::Exiting : c.state);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, SeatTable,
    testing::Values(SeatCase{"DriverInside", kDriverDoor, PassengerState::Inside, false, true},
                    SeatCase{"DriverEntering", kDriverDoor, PassengerState::Entering, false, false},
                    SeatCase{"DriverExiting", kDriverDoor, PassengerState::Exiting, false, false},
                    SeatCase{"FrontPassenger", kFrontRightDoor, PassengerState::Inside, true, false},
                    SeatCase{"RearPassenger", kRearLeftDoor, PassengerState::Inside, true, false}),
    [](const testing::TestParamInfo<SeatCase>& info) { return std::string(info.param.name); });

TEST_F(CarInputTest, SteeringButtonsAddToTheAxisWithinRangeAndAxesAndBrakeLastOneFrame) {
    SeatPlayerAtTheWheel();
    game::Car& car = TheCar();
    handler->SetHorizontalAxis(0.5f);
    handler->RightSteer = 1.0f;
    handler->Brake = true;
    Steps(1);
    EXPECT_FLOAT_EQ(car.Steer, 1.0f);
    EXPECT_FLOAT_EQ(car.Throttle, 0.0f);
    EXPECT_TRUE(car.Brake);

    handler->RightSteer = 0.0f;
    handler->LeftSteer = 1.0f;
    handler->SetVerticalAxis(1.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(car.Steer, -1.0f);
    EXPECT_FLOAT_EQ(car.Throttle, 1.0f);
    EXPECT_FALSE(car.Brake);

    // Nothing written: the axes are gone, the button's steering stays until it is rewritten.
    Steps(1);
    EXPECT_FLOAT_EQ(car.Throttle, 0.0f);
    EXPECT_FLOAT_EQ(car.Steer, -1.0f);
    EXPECT_FALSE(car.Brake);
    EXPECT_FLOAT_EQ(handler->HorizontalAxis(), 0.0f);
    EXPECT_FLOAT_EQ(handler->VerticalAxis(), 0.0f);
    EXPECT_FALSE(handler->Brake);
}

TEST_F(CarInputTest, HeldBrakeBrakesAFastCarThenReversesOnceSlowAndItsTimerFallsWhenLetGo) {
    SpawnPlayer(kDriverDoor);
    // Held on foot, the brake counts for nothing.
    brake->held = true;
    Run(0.6f);
    PressE();
    Passenger(*player).OnFinishedEntering();
    Steps(1);
    game::Car& car = TheCar();
    ASSERT_EQ(State(), PassengerState::Inside);
    SetCarSpeed(0.0f);
    Steps(1);
    EXPECT_TRUE(car.Brake);
    EXPECT_FLOAT_EQ(car.Throttle, 0.0f);

    const auto frameAt = [&](float speed) {
        SetCarSpeed(speed);
        Steps(1);
    };
    for (int i = 0; i < 50; ++i) {
        frameAt(20.0f);
        ASSERT_TRUE(car.Brake) << "frame " << i;
        ASSERT_FLOAT_EQ(car.Throttle, 0.0f) << "frame " << i;
    }
    for (int i = 0; i < 5; ++i) {
        frameAt(0.5f);
        EXPECT_FALSE(car.Brake);
        EXPECT_FLOAT_EQ(car.Throttle, -1.0f);
    }
    for (int i = 0; i < 5; ++i) {
        frameAt(-3.0f);
        EXPECT_FALSE(car.Brake);
        EXPECT_FLOAT_EQ(car.Throttle, -1.0f);
    }

    brake->held = false;
    for (int i = 0; i < 100; ++i) frameAt(0.0f);
    EXPECT_FALSE(car.Brake);
    EXPECT_FLOAT_EQ(car.Throttle, 0.0f);

    // Held again from rest: braking first, reversing after half a second.
    brake->held = true;
    int firstReverse = -1;
    for (int frame = 1; frame <= 50 && firstReverse < 0; ++frame) {
        frameAt(0.0f);
        if (car.Throttle < 0.0f)
            firstReverse = frame;
        else
            EXPECT_TRUE(car.Brake) << "frame " << frame;
    }
    ASSERT_GT(firstReverse, 0);
    EXPECT_NEAR(static_cast<float>(firstReverse) * kStep, 0.5f, 0.05f);
}

TEST(PlayerPedalsTest, TheOppositePedalBrakesFirstAndReverseStopsPullingAtItsLimit) {
    struct Case {
        float vertical, forwardSpeed, throttle;
        bool brake;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, false},     // forward from rest
        {-1.0f, 0.5f, -1.0f, false},   // reverse from a crawl
        {-1.0f, 12.0f, 0.0f, true},    // reverse pedal while going forward: brake
        {1.0f, -5.0f, 0.0f, true},     // forward pedal while rolling back: brake
        {1.0f, -0.5f, 1.0f, false},    // rolling back at a crawl: pull away
        {-1.0f, -6.0f, -1.0f, false},  // reversing below the limit
        {-1.0f, -7.5f, 0.0f, false},   // at the limit: no more pull
        {0.0f, -9.0f, 0.0f, false},    // no pedal: nothing
    };
    for (const Case& c : cases) {
        const game::PlayerPedals pedals = game::PlayerPedals::For(c.vertical, c.forwardSpeed, {});
        EXPECT_FLOAT_EQ(pedals.throttle, c.throttle) << c.vertical << " at " << c.forwardSpeed;
        EXPECT_EQ(pedals.brake, c.brake) << c.vertical << " at " << c.forwardSpeed;
    }
}

// Through the keys, in the sedan: S reverses at a walking pace, and W from there stops it within
// a car length before it pulls forward.
TEST_F(CarInputTest, ReverseIsSlowAndForwardStopsItFirmly) {
    SeatPlayerAtTheWheel();
    game::Car& car = TheCar();
    const auto forwardSpeed = [&] { return glm::dot(car.Velocity(), car.GetTransform().Forward()); };
    Key(KeyCode::S, true);
    Run(8.0f);
    EXPECT_LT(forwardSpeed(), -5.0f) << "reverse should still move the car";
    EXPECT_GT(forwardSpeed(), -7.5f) << "reverse as fast as forward";
    Key(KeyCode::S, false);
    Key(KeyCode::W, true);
    const glm::vec3 pressed = car.GetTransform().Position();
    float seconds = 0.0f;
    while (forwardSpeed() < -0.1f && seconds < 5.0f) {
        Steps(1);
        seconds += kStep;
    }
    EXPECT_LT(seconds, 1.5f);
    EXPECT_LT(glm::distance(car.GetTransform().Position(), pressed), 4.5f);
    Run(1.0f);
    EXPECT_GT(forwardSpeed(), 1.0f) << "W drives on once stopped";
    Key(KeyCode::W, false);
}

}  // namespace
