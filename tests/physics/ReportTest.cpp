#include "physics/PhysicsFixture.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using physics_test::PhysicsTest;
using physics_test::ReportRecorder;

namespace {

using Log = std::vector<std::string>;

class ReportTest : public PhysicsTest {
protected:
    ReportTest() {
        ground = &Ground();
        groundLog = &ground->GetGameObject().AddComponent<ReportRecorder>();
    }

    // Steps until the recorder logged something, at most a few seconds of game time.
    void StepUntilLogged(const ReportRecorder& recorder) {
        for (int i = 0; i < 200 && recorder.log.empty(); ++i) Step();
    }

    BoxCollider* ground;
    ReportRecorder* groundLog;
};

TEST_F(ReportTest, FallingBoxEntersOnceStaysThenExitsWhenDeactivated) {
    Rigidbody& box = BodyBox("Crate", {0, 2, 0}, {1, 1, 1}, 2.0f);
    auto& crateLog = box.GetGameObject().AddComponent<ReportRecorder>();
    StepUntilLogged(crateLog);
    EXPECT_EQ(crateLog.log, Log{"CollisionEnter Ground"});
    EXPECT_EQ(groundLog->log, Log{"CollisionEnter Crate"});
    // The ground pushes the crate up; the crate pushes the ground down just as hard.
    EXPECT_GT(crateLog.lastCollision.impulse.y, 0.0f);
    EXPECT_NEAR(groundLog->lastCollision.impulse.y, -crateLog.lastCollision.impulse.y, 1e-4f);
    EXPECT_EQ(crateLog.lastCollision.rigidbody, nullptr);
    EXPECT_EQ(groundLog->lastCollision.rigidbody, &box);

    Step(30);
    EXPECT_EQ(crateLog.log.size(), 1u);
    EXPECT_EQ(crateLog.collisionStays, 30);
    EXPECT_EQ(groundLog->collisionStays, 30);
    // Resting on its bottom face: contacts at the corners, on the ground's surface.
    ASSERT_GE(crateLog.lastContacts.size(), 3u);
    for (const ContactPoint& contact : crateLog.lastContacts) {
        EXPECT_EQ(contact.thisCollider->Name(), "Crate");
        EXPECT_EQ(contact.otherCollider, ground);
        EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(contact.point.y, 0.0f, 0.02f);
        EXPECT_NEAR(std::abs(contact.point.x), 0.5f, 0.02f);
    }

    // Deactivating reports the exit at once to the side still active.
    box.GetGameObject().SetActive(false);
    EXPECT_EQ(groundLog->log, (Log{"CollisionEnter Crate", "CollisionExit Crate"}));
    EXPECT_EQ(crateLog.log.size(), 1u);
    Step(5);
    EXPECT_EQ(groundLog->log.size(), 2u);

    box.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(groundLog->log.back(), "CollisionEnter Crate");
}

TEST_F(ReportTest, DisablingTheTouchingChildColliderEndsThePairOnlyWhenNothingElseTouches) {
    // A dumbbell: two child boxes on one body, both resting on the ground, balanced on the right one.
    GameObject& bar = Make("Bar", {0, 0.5f, 0});
    auto& body = bar.AddComponent<Rigidbody>();
    body.SetCenterOfMass({2, 0, 0});
    auto& left = Make("Left", {-2, 0.5f, 0}, &bar.GetTransform()).AddComponent<BoxCollider>();
    auto& right = Make("Right", {2, 0.5f, 0}, &bar.GetTransform()).AddComponent<BoxCollider>();
    auto& leftLog = left.GetGameObject().AddComponent<ReportRecorder>();
    auto& barLog = bar.AddComponent<ReportRecorder>();
    Step(10);
    EXPECT_EQ(barLog.log, Log{"CollisionEnter Ground"});
    // The child collider's own object hears of its contacts too.
    EXPECT_EQ(leftLog.log, Log{"CollisionEnter Ground"});
    const auto& contacts = barLog.lastContacts;
    EXPECT_TRUE(
        std::any_of(contacts.begin(), contacts.end(), [&](auto& c) { return c.thisCollider == &left; }));
    EXPECT_TRUE(
        std::any_of(contacts.begin(), contacts.end(), [&](auto& c) { return c.thisCollider == &right; }));
    EXPECT_EQ(groundLog->lastCollision.rigidbody, &body);

    left.SetEnabled(false);
    Step(3);
    EXPECT_EQ(barLog.log.size(), 1u);  // the right box still touches
    for (const ContactPoint& c : barLog.lastContacts) EXPECT_EQ(c.thisCollider, &right);
    right.SetEnabled(false);
    Step();
    EXPECT_EQ(barLog.log.back(), "CollisionExit Ground");
    EXPECT_EQ(groundLog->log.back(), "CollisionExit Right");
}

TEST_F(ReportTest, TriggerReportsEnterStayExitToBothSidesAndOnDisable) {
    auto& zone = Box("Zone", {0, 1, 0}, {2, 2, 2});
    zone.SetIsTrigger(true);
    auto& zoneLog = zone.GetGameObject().AddComponent<ReportRecorder>();
    // A body sliding through the zone without gravity.
    Rigidbody& runner = BodyBox("Runner", {-3, 1, 0}, {0.5f, 0.5f, 0.5f});
    runner.SetUseGravity(false);
    auto& runnerLog = runner.GetGameObject().AddComponent<ReportRecorder>();
    runner.SetVelocity({5, 0, 0});
    Step(60);
    EXPECT_EQ(zoneLog.log, (Log{"TriggerEnter Runner", "TriggerExit Runner"}));
    EXPECT_EQ(runnerLog.log, (Log{"TriggerEnter Zone", "TriggerExit Zone"}));
    // About 2.5 m of overlap at 5 m/s is about 25 steps.
    EXPECT_GT(zoneLog.triggerStays, 15);
    EXPECT_LT(zoneLog.triggerStays, 35);
    // Triggers do not push.
    EXPECT_NEAR(runner.Velocity().x, 5.0f, 1e-3f);

    // Moving the trigger onto a resting body: it follows its transform.
    runner.SetVelocity({0, 0, 0});
    zone.GetTransform().SetPosition(runner.GetTransform().Position());
    Step();
    for (auto& l : zoneLog.log) printf("ZONE %s\n", l.c_str());
    printf("runner %f %f %f zone %f\n", runner.GetTransform().Position().x,
           runner.GetTransform().Position().y, runner.GetTransform().Position().z,
           zone.GetTransform().Position().x);
    EXPECT_EQ(zoneLog.log.back(), "TriggerEnter Runner");
    // Switching the trigger collider off: both sides hear the exit at once (the recorder is
    // another component and still enabled); a switched-off recorder hears nothing.
    runnerLog.SetEnabled(false);
    zone.SetEnabled(false);
    EXPECT_EQ(zoneLog.log.back(), "TriggerExit Runner");
    EXPECT_EQ(runnerLog.log.back(), "TriggerEnter Zone");
}

TEST_F(ReportTest, TriggerOnABodyKnowsItAndStaticPairsReportNothing) {
    Rigidbody& car = BodyBox("Car", {0, 0.5f, 0}, {2, 1, 4}, 1000.0f);
    auto& sensor = Make("Sensor", {0, 0.5f, 3}, &car.GetTransform()).AddComponent<SphereCollider>();
    sensor.SetIsTrigger(true);
    EXPECT_EQ(sensor.AttachedRigidbody(), &car);
    auto& carLog = car.GetGameObject().AddComponent<ReportRecorder>();
    // A static post inside the sensor is reported (the sensor belongs to a body).
    Box("Post", {0, 0.5f, 3}, {0.2f, 1, 0.2f});
    // A static trigger around the static post reports nothing: neither side has a body.
    auto& staticZone = Box("StaticZone", {0, 0.5f, 3.2f}, {1, 1, 1});
    staticZone.SetIsTrigger(true);
    auto& staticLog = staticZone.GetGameObject().AddComponent<ReportRecorder>();
    Step(3);
    const auto& log = carLog.log;
    EXPECT_NE(std::find(log.begin(), log.end(), "TriggerEnter Post"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "TriggerEnter Car"), log.end());  // not with its own body
    EXPECT_EQ(std::count(staticLog.log.begin(), staticLog.log.end(), "TriggerEnter Post"), 0);
    EXPECT_EQ(std::count(staticLog.log.begin(), staticLog.log.end(), "TriggerEnter Sensor"), 1);
}

TEST_F(ReportTest, LayerMatrixAndIgnoredPairsLetBodiesPassThrough) {
    constexpr int kDebris = 9;
    Physics::IgnoreLayerCollision(0, kDebris);
    Rigidbody& debris = BodyBox("Debris", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    debris.GetGameObject().SetLayer(kDebris);
    Step(30);
    EXPECT_LT(debris.GetTransform().Position().y, -0.5f);  // fell through the ground
    EXPECT_TRUE(groundLog->log.empty());

    // Colliding again once the layers are allowed to.
    Physics::IgnoreLayerCollision(0, kDebris, false);
    debris.GetTransform().SetPosition({0, 1, 0});
    debris.SetVelocity({0, 0, 0});
    Step(30);
    EXPECT_NEAR(debris.GetTransform().Position().y, 0.25f, 0.05f);

    // One pair ignored: the crate falls through the ground, while it still lands on another box.
    Rigidbody& crate = BodyBox("Crate", {5, 1, 0}, {0.5f, 0.5f, 0.5f});
    physics.IgnoreCollision(*crate.GetGameObject().GetComponent<Collider>(), *ground);
    EXPECT_TRUE(physics.GetIgnoreCollision(*ground, *crate.GetGameObject().GetComponent<Collider>()));
    Box("Shelf", {5, -3, 0}, {2, 1, 2});
    Step(80);
    EXPECT_NEAR(crate.GetTransform().Position().y, -2.25f, 0.05f);
}

TEST_F(ReportTest, CompoundChildrenAreFilteredOneByOne) {
    // The left box sinks into the ground, but its layer ignores the ground's: only the right one
    // touches, and the body is not thrown up by the buried box.
    constexpr int kGhostly = 9;
    Physics::IgnoreLayerCollision(0, kGhostly);
    GameObject& bar = Make("Bar", {0, 0.5f, 0});
    auto& body = bar.AddComponent<Rigidbody>();
    body.SetCenterOfMass({2, 0, 0});
    auto& left = Make("Left", {-2, 0.0f, 0}, &bar.GetTransform()).AddComponent<BoxCollider>();
    left.GetGameObject().SetLayer(kGhostly);
    Make("Right", {2, 0.5f, 0}, &bar.GetTransform()).AddComponent<BoxCollider>();
    auto& barLog = bar.AddComponent<ReportRecorder>();
    Step(20);
    EXPECT_EQ(barLog.log, Log{"CollisionEnter Ground"});
    ASSERT_FALSE(barLog.lastContacts.empty());
    for (const ContactPoint& c : barLog.lastContacts) EXPECT_EQ(c.thisCollider->Name(), "Right");
    EXPECT_NEAR(bar.GetTransform().Position().y, 0.5f, 0.02f);

    // The same through one ignored pair instead of the layers.
    Physics::IgnoreLayerCollision(0, kGhostly, false);
    left.GetGameObject().SetLayer(0);
    physics.IgnoreCollision(left, *ground);
    Step(20);
    for (const ContactPoint& c : barLog.lastContacts) EXPECT_EQ(c.thisCollider->Name(), "Right");
    EXPECT_NEAR(bar.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(ReportTest, KinematicBodyPushingADynamicOneIsReported) {
    Rigidbody& crate = BodyBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody& pusher = BodyBox("Pusher", {-1.5f, 0.5f, 0}, {1, 1, 1});
    pusher.SetIsKinematic(true);
    auto& pusherLog = pusher.GetGameObject().AddComponent<ReportRecorder>();
    for (int i = 0; i < 25; ++i) {
        pusher.MovePosition(pusher.GetTransform().Position() + glm::vec3(0.04f, 0, 0));
        Step();
    }
    EXPECT_EQ(pusherLog.log, Log{"CollisionEnter Crate"});
    EXPECT_EQ(pusherLog.lastCollision.rigidbody, &crate);
    EXPECT_GT(crate.GetTransform().Position().x, 0.3f);  // pushed along
    // Two kinematic bodies pass through each other without a word.
    crate.SetIsKinematic(true);
    Step(2);
    EXPECT_EQ(pusherLog.log.back(), "CollisionExit Crate");
}

TEST_F(ReportTest, ReportsGoThroughTheFrameLoop) {
    Rigidbody& box = BodyBox("Crate", {0, 0.6f, 0}, {1, 1, 1});
    auto& crateLog = box.GetGameObject().AddComponent<ReportRecorder>();
    for (int i = 0; i < 20; ++i) world.RunFrame(0.02f);
    EXPECT_EQ(crateLog.log, Log{"CollisionEnter Ground"});
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.02f);
}

}  // namespace
