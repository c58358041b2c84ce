/*
 * Checks how a Rigidbody answers to forces, kinematic moves and changes of its transform, and
 * which body a collider belongs to as bodies come and go. The fixture tests build objects, change
 * them, advance with Step and read back positions, velocities or ray hits. Step moves only the
 * physics, so tests that destroy a component also run a world frame. The lookup and pile tests
 * build worlds of their own.
 */
#include "physics/PhysicsFixture.h"

#include "Engine/Core/Errors.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>

using namespace engine;
using physics_test::PhysicsTest;

namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, KinematicTogglingKeepsMassAndInertia) {
    Rigidbody& body = BodyBox("Crate", {0, 5, 0}, {1, 2, 3}, 6.0f);
    // About (6.5, 5, 2.5) for this box. It is kept for the exact comparisons below, since
    // switching to kinematic and back must return the very same tensor.
    const glm::vec3 inertia = body.InertiaTensor();
    // Box inertia m/12 (b² + c²), per axis.
    EXPECT_NEAR(inertia.x, 6.0f / 12 * (4 + 9), 0.05f);
    EXPECT_NEAR(inertia.z, 6.0f / 12 * (1 + 4), 0.05f);

    body.SetIsKinematic(true);
    EXPECT_EQ(body.Mass(), 6.0f);
    EXPECT_EQ(body.InertiaTensor(), inertia);
    Step(10);
    EXPECT_EQ(body.GetTransform().Position(), glm::vec3(0, 5, 0));  // gravity has no hold on it
    body.AddForce({100, 0, 0}, ForceMode::Impulse);                 // nor forces
    Step();
    EXPECT_EQ(body.GetTransform().Position(), glm::vec3(0, 5, 0));

    body.SetIsKinematic(false);
    EXPECT_EQ(body.InertiaTensor(), inertia);
    body.SetUseGravity(false);
    body.AddForce({12, 0, 0}, ForceMode::Impulse);
    // Read without a step in between, so an impulse has to act at once. The result also shows that
    // the impulse given while kinematic was dropped and not saved up.
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-5f);  // 12 / 6 kg
    body.AddForceAtPosition({0, 0, 6}, body.WorldCenterOfMass() + glm::vec3(1, 0, 0), ForceMode::Impulse);
    // Torque impulse (1, 0, 0) x (0, 0, 6) = (0, -6, 0): pushing the right side forward turns left.
    EXPECT_NEAR(body.AngularVelocity().y, -glm::degrees(6.0f / inertia.y), 0.01f);
    EXPECT_THROW(body.SetMass(0.0f), ArgumentOutOfRangeException);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAlsoWhenReparented) {
    Rigidbody& platform = BodyBox("Platform", {0, 0, 0}, {2, 0.2f, 2});
    platform.SetIsKinematic(true);
    GameObject& carrier = Make("Carrier", {10, 3, 0});
    // Passing false keeps the local pose, so the platform jumps to the carrier's place at (10, 3,
    // 0).
    platform.GetTransform().SetParent(&carrier.GetTransform(), false);
    Step();
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({10, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, &platform);
    // A move of 10 m within one step of 0.02 s, hence the 500 m/s expected at the end.
    carrier.GetTransform().SetPosition({20, 3, 0});
    Step();
    ASSERT_TRUE(physics.Raycast({20, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, &platform);
    // The old place has to be empty too, or the shape was left behind there.
    EXPECT_FALSE(physics.Raycast({10, 10, 0}, {0, -1, 0}, hit));
    // Driven, not teleported: the step gave it the velocity of the move.
    EXPECT_NEAR(platform.Velocity().x, 10.0f / 0.02f, 1.0f);
}

TEST_F(BodyTest, MovingATransformTeleportsADynamicBody) {
    Ground();
    Rigidbody& body = BodyBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    Step(5);
    body.GetTransform().SetPosition({8, 3, 0});
    Step();
    EXPECT_NEAR(body.Position().x, 8.0f, 1e-4f);
    EXPECT_LT(body.Position().y, 3.0f);  // and it falls from there
    // One step from rest under earth gravity drops the crate by about 9.8 × 0.02 × 0.02 = 0.004 m,
    // well within these bounds.
    EXPECT_GT(body.Position().y, 2.9f);
}

TEST_F(BodyTest, MovePositionDrivesAKinematicBodyAtTheNextStep) {
    Rigidbody& body = BodyBox("Door", {0, 1, 0}, {1, 2, 0.1f});
    body.SetIsKinematic(true);
    body.MovePosition({0.1f, 1, 0});
    body.MoveRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Both calls only set a target; the transform stays where it is until the step carries it
    // there.
    EXPECT_EQ(body.GetTransform().Position(), glm::vec3(0, 1, 0));
    Step();
    EXPECT_NEAR(body.GetTransform().Position().x, 0.1f, 1e-5f);
    // 0.1 m in 0.02 s.
    EXPECT_NEAR(body.Velocity().x, 5.0f, 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::angle(body.GetTransform().Rotation())), 90.0f, 0.01f);
}

TEST_F(BodyTest, CentreOfMassIsTheRotationPivot) {
    // Two equal boxes spun half a turn about Y: only the one with a shifted centre swings its origin.
    Rigidbody& plain = BodyBox("Plain", {0, 0, 0}, {1, 1, 1});
    Rigidbody& shifted = BodyBox("Shifted", {0, 0, 10}, {1, 1, 1});
    // Moves the pivot to (1, 0, 10) and must leave the transform where it is.
    shifted.SetCenterOfMass({1, 0, 0});
    EXPECT_NEAR(shifted.WorldCenterOfMass().x, 1.0f, 1e-5f);
    EXPECT_EQ(shifted.GetTransform().Position(), glm::vec3(0, 0, 10));
    for (Rigidbody* body : {&plain, &shifted}) {
        body->SetUseGravity(false);
        // With no drag the 180 degrees per second last through all 50 steps, which is one second
        // and so half a turn.
        body->SetAngularDrag(0.0f);
        body->SetAngularVelocity({0, 180, 0});
    }
    Step(50);
    EXPECT_NEAR(glm::length(plain.GetTransform().Position()), 0.0f, 1e-3f);
    const glm::vec3 swung = shifted.GetTransform().Position();
    // The origin starts 1 m from the pivot on the -x side, and half a turn carries it 1 m to the
    // other side, to x = 2 with z unchanged.
    EXPECT_NEAR(swung.x, 2.0f, 0.02f);
    EXPECT_NEAR(swung.z, 10.0f, 0.02f);
    EXPECT_NEAR(shifted.WorldCenterOfMass().x, 1.0f, 1e-3f);
}

TEST_F(BodyTest, ExplosionPushFallsOffWithDistanceAndLifts) {
    auto body = [this](float x) -> Rigidbody& {
        Rigidbody& b = BodyBox("Body", {x, 0, 0}, {0.5f, 0.5f, 0.5f}, 2.0f);
        b.SetUseGravity(false);
        return b;
    };
    Rigidbody& near = body(2.5f);
    Rigidbody& far = body(7.5f);
    Rigidbody& outside = body(12.0f);
    for (Rigidbody* b : {&near, &far, &outside})
        b->AddExplosionForce(100.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    // Impulse 100 × (1 − d/10) on 2 kg.
    EXPECT_NEAR(near.Velocity().x, 50.0f * 0.75f, 1e-3f);
    // Distance counts to the body's centre and not to the surface of its box: 7.5 of 10 m leaves a
    // quarter of the impulse, 25 on 2 kg, so 12.5 m/s.
    EXPECT_NEAR(far.Velocity().x, 50.0f * 0.25f, 1e-3f);
    EXPECT_NEAR(near.Velocity().y, 0.0f, 1e-5f);
    EXPECT_EQ(outside.Velocity(), glm::vec3(0.0f));

    Rigidbody& lifted = body(-5.0f);
    // The 5 m lift lowers the source only for the direction of the push. The falloff still uses
    // the real distance of 5 m, which gives 100 × 0.5 / 2 = 25 m/s; measured from the lowered
    // point it would be less.
    lifted.AddExplosionForce(100.0f, {0, 0, 0}, 10.0f, 5.0f, ForceMode::Impulse);
    EXPECT_LT(lifted.Velocity().x, 0.0f);
    EXPECT_NEAR(lifted.Velocity().y, -lifted.Velocity().x, 1e-3f);  // pushed from 5 m below: 45°
    EXPECT_NEAR(glm::length(lifted.Velocity()), 25.0f, 1e-3f);
}

TEST_F(BodyTest, DragConstraintsAndSleep) {
    Rigidbody& body = BodyBox("Puck", {0, 0, 0}, {1, 1, 1});
    body.SetUseGravity(false);
    body.SetDrag(2.0f);
    body.SetVelocity({10, 0, 0});
    Step();
    // Drag divides by 1 + drag × step, giving 10 / 1.04 = 9.615. Multiplying by 1 − 0.04 would
    // give 9.6 and miss the tolerance.
    EXPECT_NEAR(body.Velocity().x, 10.0f / (1.0f + 2.0f * 0.02f), 1e-3f);

    body.SetDrag(0.0f);
    body.SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    body.SetVelocity({0, 0, 0});
    const glm::vec3 start = body.GetTransform().Position();
    // The push is off centre and along both x and z. The constraints must swallow the x part and
    // the spin, leaving 50 m/s along z, about 5 m in five steps.
    body.AddForceAtPosition({50, 0, 50}, body.WorldCenterOfMass() + glm::vec3(1, 0, 0), ForceMode::Impulse);
    Step(5);
    EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));
    EXPECT_NEAR(body.GetTransform().Position().x, start.x, 1e-6f);
    EXPECT_GT(body.GetTransform().Position().z, start.z + 1.0f);

    // The puck is still sliding along z here, so an unchanged position proves that Sleep itself
    // stops it.
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    const glm::vec3 asleep = body.GetTransform().Position();
    Step(5);
    EXPECT_EQ(body.GetTransform().Position(), asleep);
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
}

TEST_F(BodyTest, RemovingTheBodyLeavesItsCollidersStatic) {
    Rigidbody& body = BodyBox("Crate", {0, 3, 0}, {1, 1, 1});
    auto& collider = *body.GetGameObject().GetComponent<BoxCollider>();
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    world.Destroy(body);
    world.RunFrame(0.0f);  // destruction happens at the end of a frame
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    // A crate that was still dynamic would fall during these steps; its top has to stay at 3 + 0.5
    // = 3.5.
    Step(20);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &collider);
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-4f);
}

TEST_F(BodyTest, CollidersMoveToTheNearestBodyAsBodiesComeAndGo) {
    GameObject& car = Make("Car", {0, 3, 0});
    auto& carBody = car.AddComponent<Rigidbody>();
    carBody.SetIsKinematic(true);
    GameObject& door = Make("Door", {1, 3, 0}, &car.GetTransform());
    auto& panel = door.AddComponent<BoxCollider>();
    auto& sensor = door.AddComponent<SphereCollider>();
    sensor.SetIsTrigger(true);
    EXPECT_EQ(panel.AttachedRigidbody(), &carBody);
    EXPECT_EQ(sensor.AttachedRigidbody(), &carBody);

    // A body of its own on the door takes its colliders over.
    auto& doorBody = door.AddComponent<Rigidbody>();
    doorBody.SetIsKinematic(true);
    EXPECT_EQ(panel.AttachedRigidbody(), &doorBody);
    EXPECT_EQ(sensor.AttachedRigidbody(), &doorBody);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({1, 10, 0}, {0, -1, 0}, hit, 100.0f, Physics::kAllLayers, false));
    EXPECT_EQ(hit.rigidbody, &doorBody);

    // When it goes, they fall back to the car's body.
    world.Destroy(doorBody);
    world.RunFrame(0.0f);
    EXPECT_EQ(panel.AttachedRigidbody(), &carBody);
    EXPECT_EQ(sensor.AttachedRigidbody(), &carBody);
    ASSERT_TRUE(physics.Raycast({1, 10, 0}, {0, -1, 0}, hit, 100.0f, Physics::kAllLayers, false));
    EXPECT_EQ(hit.rigidbody, &carBody);
    // The panel was never given a size, so a top at 3.5 above a centre at 3 relies on the default
    // box being 1 m high.
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-4f);
}

// A pile of boxes and capsules dropped on the ground, stepped in a fresh world.
std::vector<glm::vec3> SimulatePile() {
    World world;
    // Declared after the world it is built on, so it is destroyed before it.
    PhysicsWorld physics(world);
    world.CreateGameObject("Ground").AddComponent<BoxCollider>().SetSize({40, 1, 40});
    world.CreateGameObject("Ground").GetTransform().SetPosition({0, -0.5f, 0});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 30; ++i) {
        GameObject& object = world.CreateGameObject("Body");
        // Each body starts 0.7 m above the one before, shifted sideways and turned a little
        // further, so that they land unevenly. The last one starts at 21.3 m.
        object.GetTransform().SetPosition({0.3f * (i % 3), 1.0f + 0.7f * i, 0.2f * (i % 2)});
        object.GetTransform().SetRotation(glm::angleAxis(glm::radians(17.0f * i), glm::vec3(0, 1, 0)));
        bodies.push_back(&object.AddComponent<Rigidbody>());
        if (i % 2)
            object.AddComponent<CapsuleCollider>().SetHeight(1.0f);
        else
            object.AddComponent<BoxCollider>().SetSize({0.6f, 0.5f, 0.8f});
    }
    for (int step = 0; step < 200; ++step) physics.OnFixedStep(0.02f);
    std::vector<glm::vec3> positions;
    // Listed in order of creation, so an index means the same body in both runs.
    for (Rigidbody* body : bodies) positions.push_back(body->GetTransform().Position());
    return positions;
}

TEST(PhysicsWorldLookup, OnePerWorldAndComponentsNeedOne) {
    World world;
    EXPECT_EQ(PhysicsWorld::Find(world), nullptr);
    EXPECT_THROW(PhysicsWorld::Of(world), InvalidOperationException);
    // This test has no fixture to set the flag, and the next check needs the exception to reach
    // the caller.
    World::SetRethrowExceptions(true);
    EXPECT_THROW(world.CreateGameObject("Loose").AddComponent<BoxCollider>(), InvalidOperationException);
    {
        PhysicsWorld physics(world);
        EXPECT_EQ(&PhysicsWorld::Of(world), &physics);
        EXPECT_THROW(PhysicsWorld second(world), InvalidOperationException);
        world.CreateGameObject("Crate").AddComponent<Rigidbody>();
    }
    // Gone before the world: the components outlive it without harm.
    EXPECT_EQ(PhysicsWorld::Find(world), nullptr);
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameTrajectories) {
    const auto first = SimulatePile();
    const auto second = SimulatePile();
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly, without a tolerance, so even a rounding difference between the two runs
    // fails.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "body " << i;
    // The pile did fall and spread, so the comparison is about real motion.
    EXPECT_LT(first.back().y, 1.0f + 0.7f * 29 - 5.0f);
}

}  // namespace

namespace {

TEST_F(BodyTest, FrictionSlowsASlideAndZeroFrictionSlidesOn) {
    Ground();
    // Three crates side by side, sliding along the ground at 5 m/s for a second.
    std::array<Rigidbody*, 3> crates{};
    const std::array<float, 3> frictions{0.0f, 0.5f, 1.0f};
    for (std::size_t i = 0; i < crates.size(); ++i) {
        // The lanes lie 6 m apart at z = -6, 0 and 6, so the crates never touch. Sliding at most 5
        // m from x = -10 keeps them on the ground, which reaches 20 m each way.
        crates[i] = &BodyBox("Crate " + std::to_string(i), {-10.0f, 0.5f, -6.0f + 6.0f * i}, {1, 1, 1});
        crates[i]->SetFriction(frictions[i]);
    }
    // Lets the crates settle on the ground before they are pushed.
    Step(10);
    for (Rigidbody* crate : crates) crate->SetVelocity({5, 0, 0});
    Step(50);
    // Only the crate's friction was set to zero, so zero on one side has to be enough to cancel
    // friction for the pair.
    EXPECT_NEAR(crates[0]->Velocity().x, 5.0f, 0.01f);
    EXPECT_LT(crates[1]->Velocity().x, 4.0f);
    EXPECT_LT(crates[2]->Velocity().x, crates[1]->Velocity().x);
    EXPECT_THROW(crates[0]->SetFriction(std::nanf("")), ArgumentException);
}

TEST_F(BodyTest, ABouncyBodyBouncesOffADeadFloor) {
    Ground();
    Rigidbody& ball = BodyBox("Ball", {0, 3.0f, 0}, {0.5f, 0.5f, 0.5f});
    ball.SetBounciness(0.8f);
    float maxUpward = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Step();
        // The step of the bounce isn't known beforehand, so the highest upward speed over the two
        // seconds is kept.
        maxUpward = std::max(maxUpward, ball.Velocity().y);
    }
    // The box falls 2.75 m before it touches and arrives at about 7.3 m/s under earth gravity, so
    // 2 is a loose lower bound for the rebound.
    EXPECT_GT(maxUpward, 2.0f);
}

}  // namespace
