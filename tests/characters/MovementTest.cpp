#include "PersonFixture.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include <vector>

using characters_test::PersonTest;
using game::PersonSettings;

namespace {

using characters_test::kWalkerSpeed;
using characters_test::Walker;
// The body slides without friction, so what is left is the solver's rounding.
constexpr float kFrictionLoss = 0.005f;

struct GaitCase {
    const char* name;
    glm::vec3 direction;
    bool sprint;
    glm::vec3 localVelocity;  // expected, in the person's own frame
};
void PrintTo(const GaitCase& c, std::ostream* os) {
    *os << c.name;
}

class Gait : public PersonTest, public testing::WithParamInterface<GaitCase> {};

// The person faces +Z (its look-at point is straight ahead), so world and local axes agree.
TEST_P(Gait, FullInputGivesTheBaseSpeedWithItsPenalties) {
    const GaitCase& c = GetParam();
    engine::GameObject& person = Spawn(Walker());
    auto& movement = MovementOf(person);
    movement.WorldSpaceDirection = c.direction;
    movement.Sprint = c.sprint;
    Run(1.5f);  // past the one second it takes to reach full input

    const glm::vec3 start = person.GetTransform().Position();
    Run(1.0f);
    const glm::vec3 travelled = person.GetTransform().Position() - start;

    const glm::vec3 velocity = movement.RelativeVelocity();
    EXPECT_NEAR(velocity.x, c.localVelocity.x, kFrictionLoss);
    EXPECT_NEAR(velocity.z, c.localVelocity.z, kFrictionLoss);
    EXPECT_NEAR(travelled.x, c.localVelocity.x, kFrictionLoss);
    EXPECT_NEAR(travelled.z, c.localVelocity.z, kFrictionLoss);
    EXPECT_NEAR(travelled.y, 0.0f, 0.01f);  // still on the ground
}

INSTANTIATE_TEST_SUITE_P(
    Person, Gait,
    testing::Values(GaitCase{"Walk", {0, 0, 1}, false, {0, 0, kWalkerSpeed}},
                    GaitCase{"StrafeRight", {1, 0, 0}, false, {0.75f * kWalkerSpeed, 0, 0}},
                    GaitCase{"StrafeLeft", {-1, 0, 0}, false, {-0.75f * kWalkerSpeed, 0, 0}},
                    GaitCase{"BackOff", {0, 0, -1}, false, {0, 0, -0.5f * kWalkerSpeed}},
                    GaitCase{"Sprint", {0, 0, 1}, true, {0, 0, 1.5f * kWalkerSpeed}},
                    GaitCase{"SprintBackwardsIsStillBacking", {0, 0, -1}, true, {0, 0, -0.5f * kWalkerSpeed}},
                    // Only the horizontal part of the wish counts, at full length.
                    GaitCase{"TiltedWish", {0, 3, 2}, false, {0, 0, kWalkerSpeed}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonTest, DirectionChangesAtTheAccelerationRate) {
    engine::GameObject& person = Spawn(Walker());
    auto& movement = MovementOf(person);
    movement.WorldSpaceDirection = {0, 0, 1};
    Run(0.5f);
    EXPECT_NEAR(movement.RelativeVelocity().z, 0.5f * kWalkerSpeed, kFrictionLoss);
    Run(1.0f);
    EXPECT_NEAR(movement.RelativeVelocity().z, kWalkerSpeed, kFrictionLoss);

    movement.WorldSpaceDirection = {0, 0, -1};  // a full reversal takes two seconds
    Run(1.0f);
    EXPECT_NEAR(glm::length(movement.RelativeVelocity()), 0.0f, kFrictionLoss);
    Run(1.0f);
    EXPECT_NEAR(movement.RelativeVelocity().z, -0.5f * kWalkerSpeed, kFrictionLoss);

    movement.WorldSpaceDirection = {0, 5, 0};  // straight up wishes for nothing: slow to a stop
    Run(0.5f);
    EXPECT_NEAR(movement.RelativeVelocity().z, -0.25f * kWalkerSpeed, kFrictionLoss);
    Run(0.6f);
    EXPECT_NEAR(glm::length(movement.RelativeVelocity()), 0.0f, 0.01f);
}

class Sprint : public PersonTest {
protected:
    // Runs for the given time and returns the lengths, in steps, of the alternating runs of
    // sprinting and not sprinting, starting with a sprinting run.
    std::vector<int> SprintRuns(game::CharacterMovement& movement, float seconds) {
        std::vector<int> runs{0};
        bool sprinting = true;
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            world.RunFrame(kStep);
            if (movement.IsSprinting() != sprinting) {
                sprinting = !sprinting;
                runs.push_back(0);
            }
            ++runs.back();
        }
        return runs;
    }
};

TEST_F(Sprint, LastsTheEnduranceAndRestartsOnlyBelowHalfOfIt) {
    engine::GameObject& person = Spawn(Walker());
    auto& movement = MovementOf(person);
    movement.WorldSpaceDirection = {0, 0, 1};
    movement.Sprint = true;
    const std::vector<int> runs = SprintRuns(movement, 7.0f);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_NEAR(runs[0], 200, 1);  // 4 s of 0.02 s steps
    // Held all along, but refused until the sprint time is back below 2 s: two seconds.
    EXPECT_GE(runs[1], 100);
    EXPECT_LE(runs[1], 103);
}

TEST_F(Sprint, WalkingBanksNoExtraSprint) {
    engine::GameObject& person = Spawn(Walker());
    auto& movement = MovementOf(person);
    movement.WorldSpaceDirection = {0, 0, 1};
    Run(10.0f);
    EXPECT_EQ(movement.SprintTime(), 0.0f);

    movement.Sprint = true;
    const std::vector<int> runs = SprintRuns(movement, 5.0f);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0], 200, 1);
}

TEST_F(PersonTest, InitializeStopsTheBodyAndForgetsTheWish) {
    engine::GameObject& person = Spawn(Walker());
    auto& movement = MovementOf(person);
    movement.WorldSpaceDirection = {0, 0, 1};
    movement.Sprint = true;
    Run(2.0f);
    movement.Initialize();
    EXPECT_EQ(movement.WorldSpaceDirection, glm::vec3(0.0f));
    EXPECT_FALSE(movement.Sprint);
    EXPECT_EQ(movement.SprintTime(), 0.0f);
    Run(0.1f);
    EXPECT_NEAR(glm::length(movement.RelativeVelocity()), 0.0f, 1e-4f);
}

TEST_F(PersonTest, DisablingTheMovementStopsTheFeetButNotTheFall) {
    engine::GameObject& person = Spawn(Walker(), {0, 3, 0});
    auto& movement = MovementOf(person);
    movement.WorldSpaceDirection = {1, 0, 0};
    Run(0.3f);  // walking in the air, falling
    movement.SetEnabled(false);
    const glm::vec3 velocity = BodyOf(person).Velocity();
    EXPECT_EQ(velocity.x, 0.0f);
    EXPECT_EQ(velocity.z, 0.0f);
    EXPECT_LT(velocity.y, -1.0f);
}

TEST_F(PersonTest, MovementNeedsASprintDurationBelowIt) {
    EXPECT_THAT(
        [&] {
            world.Instantiate([](engine::World& w) -> engine::GameObject& {
                engine::GameObject& object = w.CreateGameObject("Dummy");
                object.AddComponent<engine::Rigidbody>();
                object.AddComponent<game::CharacterMovement>();
                return object;
            });
        },
        testing::ThrowsMessage<std::exception>(testing::StrEq(
            "Component of type ISprintDurationProvider was not found in Dummy nor in its children.")));
}

}  // namespace
