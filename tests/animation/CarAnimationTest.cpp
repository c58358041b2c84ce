#include "AnimatedPersonFixture.h"

#include "Plugins/App/Animations/Conditions/LookAtConditions.h"
#include "Plugins/App/Animations/RootMotion/RootMotionCondition_InVehicle.h"
#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/CarJumpAway.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Door.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Util/Paths.h"

namespace animation_test {
namespace {

// A parked van (type 1; seat 0 the driver's on the left, seat 1 the passenger's on the right) and
// animated people who use cars. The seat moves end by the animation events of the clips.
class CarAnimation : public AnimatedPersonTest {
protected:
    CarAnimation() {
        const game::CarSettings van =
            game::LoadCarSettings(engine::Paths::ContentDir() / "vehicles" / "van.json");
        game::CarTemplate::Register(world, van, bus, destroyedBus);
        car = world.Instantiate(van.name).GetComponent<game::Car>();
        Run(1.0f);
    }
    engine::GameObject& CarUser(glm::vec3 at) { return Spawn(at, true); }
    static game::CharacterInVehicle& Passenger(const engine::GameObject& person) {
        return *person.GetComponentInChildren<game::CharacterInVehicle>();
    }
    static game::CarEnter& Enter(const engine::GameObject& person) {
        return *person.GetComponentInChildren<game::CarEnter>();
    }
    game::CarSit& Seat(int index) const { return *car->Sits()[static_cast<std::size_t>(index)]; }
    // Frames until the passenger reaches the state, at most the given time; false if it does not.
    bool RunUntil(const engine::GameObject& person, game::PassengerState state, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (Passenger(person).State() == state) return true;
            Frames(1);
        }
        return Passenger(person).State() == state;
    }

    game::Car* car = nullptr;
};

TEST_F(CarAnimation, GettingInSittingAndGettingOutAreDrivenAndEndedByTheClips) {
    engine::GameObject& driver = CarUser({-1.8f, 0, 1.0f});
    engine::Animator& animator = AnimatorOf(driver);
    ASSERT_EQ(Enter(driver).TryEnterNearest(), game::CarEnter::Result::Success);
    ASSERT_EQ(&Seat(0), [&] {
        game::CarSit* sit = nullptr;
        Passenger(driver).TryGetSit(sit);
        return sit;
    }());
    EXPECT_FLOAT_EQ(animator.GetFloat("CarType"), 1.0f);
    const auto& rootMotion = *driver.GetComponentInChildren<game::RootMotionCondition_InVehicle>();
    EXPECT_TRUE(rootMotion.IsMet());  // the clip may carry it while it climbs in
    Frames(1);
    EXPECT_TRUE(animator.GetBool("InCar"));
    EXPECT_FLOAT_EQ(animator.GetFloat("CarSide"), 0.0f);
    EXPECT_TRUE(InBaseState(driver, "EnterCar"));
    Run(0.5f);
    EXPECT_GT(Seat(0).GetDoor().GetOpen(), 0.3f);  // the clip swings the door open...

    ASSERT_TRUE(RunUntil(driver, game::PassengerState::Inside, 2.0f));  // ...its end event seats it
    Run(1.0f);
    EXPECT_TRUE(InBaseState(driver, "Seated"));
    EXPECT_FALSE(rootMotion.IsMet());               // seated, the seat carries it
    EXPECT_LT(Seat(0).GetDoor().GetOpen(), 0.05f);  // ...and shuts it again

    // Seated: no hand IK, no chest control, no arms layer even while reloading.
    ArsenalOf(driver).SetEquippedWeaponIndex(kPistol);
    GunOf(driver, kPistol).SetBulletsInClip(0);
    GunOf(driver, kPistol).Reload();
    Run(0.5f);
    EXPECT_TRUE(animator.GetBool("Reloading"));
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(animator.GetLayerIndex("Arms")), 0.0f);
    EXPECT_TRUE(IKOf(driver).IsLeftHandLocked());
    EXPECT_TRUE(IKOf(driver).IsRightHandLocked());
    EXPECT_TRUE(IKOf(driver).IsLookAtLocked());
    EXPECT_FALSE(driver.GetComponent<game::LookAtCondition_NotInVehicle>()->IsMet());
    EXPECT_FLOAT_EQ(IKOf(driver).RightIkWeight(), 0.0f);
    Run(2.0f);

    Passenger(driver).Exit(false, false);
    EXPECT_EQ(Passenger(driver).State(), game::PassengerState::Exiting);
    Frames(1);
    EXPECT_TRUE(animator.GetBool("ExitingCar"));
    EXPECT_TRUE(InBaseState(driver, "ExitCar"));
    EXPECT_TRUE(rootMotion.IsMet());
    ASSERT_TRUE(RunUntil(driver, game::PassengerState::Outside, 2.0f));
    Frames(1);
    EXPECT_FALSE(animator.GetBool("InCar"));
    EXPECT_FALSE(animator.GetBool("ExitingCar"));
    EXPECT_FALSE(IKOf(driver).IsLookAtLocked());
    Run(1.0f);
    EXPECT_TRUE(InBaseState(driver, "Idle"));
}

TEST_F(CarAnimation, APassengerSitsOnTheOtherSide) {
    engine::GameObject& passenger = CarUser({1.8f, 0, 1.0f});
    ASSERT_EQ(Enter(passenger).TryEnterNearest(), game::CarEnter::Result::Success);
    Frames(1);
    EXPECT_TRUE(AnimatorOf(passenger).GetBool("InCar"));
    EXPECT_FLOAT_EQ(AnimatorOf(passenger).GetFloat("CarSide"), 1.0f);
}

TEST_F(CarAnimation, HijackingThrowsTheDriverOutAndJumpingOutPlaysTheJump) {
    engine::GameObject& driver = CarUser({-1.8f, 0, 1.0f});
    ASSERT_EQ(Enter(driver).TryEnterNearest(), game::CarEnter::Result::Success);
    ASSERT_TRUE(RunUntil(driver, game::PassengerState::Inside, 2.5f));

    engine::GameObject& hijacker = CarUser({-1.8f, 0, 1.5f});
    ASSERT_EQ(Enter(hijacker).TryEnterNearest(), game::CarEnter::Result::Eject);
    EXPECT_TRUE(AnimatorOf(hijacker).IsTriggerSet("Hijack"));
    EXPECT_TRUE(AnimatorOf(driver).IsTriggerSet("Ejected"));
    Frames(1);
    EXPECT_TRUE(InBaseState(hijacker, "Hijack"));
    EXPECT_TRUE(InBaseState(driver, "Ejected"));
    ASSERT_TRUE(RunUntil(hijacker, game::PassengerState::Inside, 4.0f));
    Run(0.5f);
    ASSERT_TRUE(InBaseState(hijacker, "Seated"));

    // Out of a moving car the exit is a jump.
    car->Body().SetVelocity({0, 0, 6});
    Passenger(hijacker).Exit(false, false);
    EXPECT_EQ(Passenger(hijacker).State(), game::PassengerState::Outside);
    EXPECT_TRUE(AnimatorOf(hijacker).GetBool("ExitingCarImmediately"));
    Frames(1);
    EXPECT_TRUE(InBaseState(hijacker, "JumpOutOfCar"));
    Run(1.25f);
    EXPECT_FALSE(AnimatorOf(hijacker).GetBool("ExitingCarImmediately"));
}

// The seat holds the person through the whole move; the drawn body climbs in from the door and
// back out to the street, on the ground the car stands on.
TEST_F(CarAnimation, TheBodyClimbsInFromTheDoorAndOutToTheStreet) {
    engine::GameObject& driver = CarUser({-1.8f, 0, 1.0f});
    const engine::Transform& body = AnimatorOf(driver).GetTransform();
    const game::CarSit& seat = Seat(0);
    const float street = car->GetTransform().Position().y;
    const auto flatDistance = [](glm::vec3 a, glm::vec3 b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    };
    ASSERT_EQ(Enter(driver).TryEnterNearest(), game::CarEnter::Result::Success);
    Frames(2);
    EXPECT_LT(flatDistance(body.Position(), seat.GetEntryPoint()), 1e-3f);
    EXPECT_NEAR(body.Position().y, street, 1e-3f);
    EXPECT_GT(flatDistance(body.Position(), seat.GetTransform().Position()), 0.9f);

    ASSERT_TRUE(RunUntil(driver, game::PassengerState::Inside, 2.0f));
    Frames(1);
    EXPECT_LT(glm::distance(body.Position(), seat.GetTransform().Position()), 1e-3f);

    Passenger(driver).Exit(false, false);
    glm::vec3 lastOfTheMove = body.Position();
    for (float t = 0.0f; t < 2.0f && Passenger(driver).State() == game::PassengerState::Exiting;
         t += kFrame) {
        lastOfTheMove = body.Position();
        Frames(1);
    }
    ASSERT_EQ(Passenger(driver).State(), game::PassengerState::Outside);
    EXPECT_LT(flatDistance(lastOfTheMove, seat.GetExitPoint()), 1e-3f);
    EXPECT_NEAR(lastOfTheMove.y, street, 1e-3f);
    EXPECT_EQ(body.LocalPosition(), glm::vec3(0.0f));
}

// Knocked down in the middle of a move, the person never sees the clip's end event: the move
// still ends, and the person gets up able to walk and use cars again.
TEST_F(CarAnimation, AMoveCutShortByAKnockDownStillEnds) {
    enum class Cut { Entering, Exiting, Jumping };
    for (const Cut cut : {Cut::Entering, Cut::Exiting, Cut::Jumping}) {
        SCOPED_TRACE(static_cast<int>(cut));
        engine::GameObject& driver = CarUser({-1.8f, 0, 1.0f});
        game::CharacterInVehicle& passenger = Passenger(driver);
        game::Laying& laying = *driver.GetComponent<game::Laying>();
        ASSERT_EQ(Enter(driver).TryEnterNearest(), game::CarEnter::Result::Success);
        if (cut != Cut::Entering) {
            ASSERT_TRUE(RunUntil(driver, game::PassengerState::Inside, 2.5f));
            Run(0.5f);
            // A jump is the way out of a moving car.
            if (cut == Cut::Jumping) car->Body().SetVelocity({0, 0, 6});
            passenger.Exit(false, false);
        }
        Frames(2);
        laying.LayFor(0.5f);
        Frames(1);
        ASSERT_TRUE(InBaseState(driver, "Lying"));

        Run(6.0f);
        if (cut == Cut::Entering) {
            EXPECT_EQ(passenger.State(), game::PassengerState::Inside);
            passenger.Exit(false, true);
            ASSERT_TRUE(RunUntil(driver, game::PassengerState::Outside, 3.0f));
        }
        EXPECT_EQ(passenger.State(), game::PassengerState::Outside);
        EXPECT_FALSE(driver.GetComponentInChildren<game::CarJumpAway>()->IsActive());
        EXPECT_FALSE(driver.GetComponent<game::Stun>()->IsActive());
        EXPECT_FALSE(AnimatorOf(driver).GetBool("ExitingCarImmediately"));  // or the next entry jumps
        car->Body().SetVelocity({0, 0, 0});
        Run(1.0f);
        world.Destroy(driver);
        Frames(1);
    }
}

}  // namespace
}  // namespace animation_test
