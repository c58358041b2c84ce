/*
 * Runs the complete weapon test scene with its real content at 60 frames per second and checks
 * what a player would see: targets dying, tracers, gun shapes, rockets and blasts. The fixture
 * resets the global state, loads the content, builds the scene and runs two frames before each
 * test. HoldTrigger then fires through the same CanBeUsed and Use calls as the unit tests, while
 * the scene's pools show whether rockets and explosions are in use. The last test adds a window
 * and a renderer and compares pixels before and after a shot.
 */
#include "render/XvfbDisplay.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/IHittable.h"
#include "Plugins/App/Showcases/WeaponTestScene.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/Visuals/Flash.h"

#include "Engine/Content/AssetRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/RenderSubsystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Util/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

using game::WeaponLoadout;

class TestSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The steps depend on each other: layers and random state are global and are reset before the
    // scene uses them, and the content types are registered before LoadAll reads the files. The
    // fixed seed makes the spread of shots repeat from run to run.
    TestSceneTest() {
        // Lets an exception thrown inside a frame reach the test and fail it.
        engine::World::SetRethrowExceptions(true);
        engine::Physics::ResetLayers();
        engine::Random::InitState(11);
        game::WeaponContent::Register(registry);
        registry.LoadAll(MM_CONTENT_DIR);
        scene = game::WeaponTestScene::Build(world, registry, bus);
        Frames(2);
    }
    // Undoes the global settings so that they do not leak into later tests in the same process.
    ~TestSceneTest() override {
        engine::World::SetRethrowExceptions(false);
        engine::Physics::ResetLayers();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
    }

    // Fires the equipped weapon whenever it is ready, for count frames.
    void HoldTrigger(int count) {
        for (int i = 0; i < count; ++i) {
            // Fetched anew each frame, because the equipped weapon may change while the trigger is
            // held.
            game::Weapon& weapon = scene.shooter->EquippedWeapon();
            if (weapon.CanBeUsed()) weapon.Use();
            world.RunFrame(kFrame);
        }
    }

    // Not headless: the picture test renders; the others add no renderer.
    engine::World world{engine::WorldOptions{.headless = false}};
    // Members are destroyed in reverse order, so the physics goes before the world it refers to,
    // and the scene goes first of all.
    engine::PhysicsWorld physics{world};
    engine::AssetRegistry registry;
    game::DangerEventBus bus;
    game::WeaponTestScene scene;
};

TEST_F(TestSceneTest, MachineGunBringsDownTheNearestTargetWithTracers) {
    scene.shooter->SetEquippedWeaponIndex(WeaponLoadout::kMachineGunIndex);
    auto& gun = dynamic_cast<game::Gun&>(scene.shooter->EquippedWeapon());
    game::Character& nearest = *scene.targets.front();
    int died = 0;
    nearest.Destroyed().Subscribe([&](game::IHittable&, const game::DangerArgs&) { ++died; });
    auto* tracer = gun.GetTransform().Find("Tracer")->GetGameObject().GetComponent<game::Flash>();
    auto* muzzleFlash = gun.ShootFrom().Find("MuzzleFlash")->GetGameObject().GetComponent<game::Flash>();

    gun.Use();
    // Checked before another frame runs, since a flash shows for a short time.
    EXPECT_TRUE(tracer->IsShown());
    EXPECT_TRUE(muzzleFlash->IsShown());
    // 90 frames are 1.5 s of fire. The death has to be reported once, even if bullets keep coming
    // after it.
    HoldTrigger(90);

    EXPECT_EQ(died, 1);
    EXPECT_FALSE(nearest.IsAlive());
    EXPECT_LT(gun.TotalProjectilesCount(), 150);
}

TEST_F(TestSceneTest, AShotgunBlastShowsATracerForEveryPellet) {
    scene.shooter->SetEquippedWeaponIndex(WeaponLoadout::kShotgunIndex);
    auto& gun = dynamic_cast<game::Gun&>(scene.shooter->EquippedWeapon());
    gun.Use();
    std::vector<glm::vec3> directions;
    engine::Transform& body = gun.GetTransform();
    for (std::size_t i = 0; i < body.ChildCount(); ++i) {
        engine::GameObject& child = body.GetChild(i).GetGameObject();
        auto* flash = child.GetComponent<game::Flash>();
        // Tracers are direct children of the gun that share one name. Hidden ones are skipped, so
        // the count is that of the current blast.
        if (child.Name() == "Tracer" && flash->IsShown())
            directions.push_back(child.GetTransform().Forward());
    }
    ASSERT_EQ(directions.size(), 8u) << "one tracer per pellet";
    int apart = 0;
    // Compares the other seven tracers with the first. Requiring 6 allows one to fly almost the
    // same way by chance.
    for (std::size_t i = 1; i < directions.size(); ++i)
        apart += glm::dot(directions[i], directions[0]) < 0.99999f;
    EXPECT_GE(apart, 6) << "the pellets spread";
}

// Whether a point in the gun's frame lies in one of the drawn pieces of its model.
bool OnThePieces(engine::Transform& gun, const glm::vec3& point) {
    // Tries each child of the model and stops at the first piece that contains the point. Every
    // child is expected to have a MeshRenderer.
    engine::Transform& model = *gun.Find("Model");
    for (std::size_t i = 0; i < model.ChildCount(); ++i) {
        const auto& piece = *model.GetChild(i).GetGameObject().GetComponent<engine::MeshRenderer>();
        // The inverse offset takes the point into the piece's own space, so the fixed limits below
        // scale with the piece: one scaled to 0.1 accepts points up to 0.06 from its centre.
        const glm::vec3 p = glm::vec3(glm::inverse(piece.Offset()) * glm::vec4(point, 1.0f));
        // A box is tested on all three axes. Any other mesh is treated as a cylinder along y, with
        // a limit for its length and one for its radius.
        const bool inside = piece.Mesh() == engine::MeshKind::Box
                                ? glm::all(glm::lessThanEqual(glm::abs(p), glm::vec3(0.6f)))
                                : std::abs(p.y) <= 1.1f && glm::length(glm::vec2(p.x, p.z)) <= 0.6f;
        if (inside) return true;
    }
    return false;
}

TEST_F(TestSceneTest, EachGunHasAShapeOfItsOwnHeldByItsGrips) {
    // A set drops equal pairs, so it ends with five entries only if no two guns share both
    // numbers.
    std::set<std::pair<std::size_t, int>> shapes;  // pieces and muzzle reach in centimetres
    for (const int index :
         {WeaponLoadout::kPistolIndex, WeaponLoadout::kRifleIndex, WeaponLoadout::kMachineGunIndex,
          WeaponLoadout::kShotgunIndex, WeaponLoadout::kRocketLauncherIndex}) {
        scene.shooter->SetEquippedWeaponIndex(index);
        engine::Transform& gun = scene.shooter->EquippedWeapon().GetTransform();
        const std::string& name = gun.GetGameObject().Name();
        // The gun's origin is where the right hand holds it, so some piece of the model has to be
        // there.
        EXPECT_TRUE(OnThePieces(gun, {0, 0, 0})) << name << ": the right hand holds nothing";
        // A gun without this child is held in one hand, which is accepted for the pistol alone.
        if (engine::Transform* left = gun.Find("LeftGrip"))
            EXPECT_TRUE(OnThePieces(gun, left->LocalPosition())) << name << ": the left hand holds nothing";
        else
            EXPECT_EQ(index, WeaponLoadout::kPistolIndex) << name << " is held in both hands";
        const glm::vec3 muzzle = gun.Find(WeaponLoadout::kMuzzleName)->LocalPosition();
        // Rounding to centimetres makes the reach a whole number: 0.42 m becomes 42. Tiny float
        // differences then do not pass as another shape.
        shapes.insert({gun.Find("Model")->ChildCount(), static_cast<int>(std::lround(muzzle.z * 100.0f))});
    }
    EXPECT_EQ(shapes.size(), 5u) << "no two guns look alike";
}

TEST_F(TestSceneTest, RocketFliesExplodesAndHurtsTheTarget) {
    scene.shooter->SetEquippedWeaponIndex(WeaponLoadout::kRocketLauncherIndex);
    game::Character& nearest = *scene.targets.front();
    const float health = nearest.Health();

    HoldTrigger(1);
    // The launch is delayed, so one frame after the trigger the pool is still full.
    EXPECT_EQ(scene.rockets->IdleCount(), scene.rockets->Capacity());  // still in the tube
    int framesInFlight = 0;
    // An idle count below capacity means that a blast is on show, which ends the loop. Frames
    // count when a rocket is out of its pool, so the launch delay is left out.
    while (framesInFlight < 60 && scene.explosions->IdleCount() == scene.explosions->Capacity()) {
        Frames(1);
        framesInFlight += scene.rockets->IdleCount() < scene.rockets->Capacity() ? 1 : 0;
    }
    // At 28 m/s a frame covers about 0.47 m, so 6 m take about 13 frames. The limit of 5 leaves
    // room for the rocket's and target's size.
    EXPECT_GT(framesInFlight, 5);                                                // about 6 m at 28 m/s
    EXPECT_EQ(scene.explosions->IdleCount() + 1, scene.explosions->Capacity());  // the blast is showing
    // One more second lets the blast finish, so both pools have to be full again below.
    Frames(60);

    EXPECT_LT(nearest.Health(), health);
    EXPECT_EQ(scene.rockets->IdleCount(), scene.rockets->Capacity());
    EXPECT_EQ(scene.explosions->IdleCount(), scene.explosions->Capacity());
}

// A picture of the range while firing; WEAPONS_SCREENSHOT keeps it at that path. The last shot's
// tracer shows along its ray, over what the frame before showed there.
TEST_F(TestSceneTest, FiringRangeShowsTheLastShotsTracer) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver leaks at exit";
#endif
    const test::XvfbDisplay& display = test::XvfbDisplay::Shared();
    // A machine without a display skips the test and does not fail it.
    if (!display.Available()) GTEST_SKIP() << "no X server for the windowed test: " << display.Problem();
    engine::Window window(engine::WindowOptions{});
    engine::Renderer renderer(window);
    engine::RenderSubsystem rendering(world, renderer);
    engine::GameObject& eye = world.CreateGameObject("Eye");
    eye.GetTransform().SetPositionAndRotation({4.5f, 3.0f, -4.0f},
                                              engine::LookRotation(glm::vec3(-0.35f, -0.18f, 1.0f)));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetScreenSize(window.Width(), window.Height());

    scene.shooter->SetEquippedWeaponIndex(WeaponLoadout::kRocketLauncherIndex);
    std::vector<std::uint8_t> frame;
    int width = 0, height = 0;
    // Runs and reads back whole frames; fire pulls the trigger in each of them if the weapon is
    // ready. The pixels are read before Swap, because the contents of a GL back buffer are
    // undefined after it. frame ends up holding the last picture drawn.
    const auto Draw = [&](int count, bool fire) {
        for (int i = 0; i < count; ++i) {
            window.PumpEvents();
            game::Weapon& weapon = scene.shooter->EquippedWeapon();
            if (fire && weapon.CanBeUsed()) weapon.Use();
            world.RunFrame(kFrame);
            renderer.ReadPixels(frame, width, height);
            window.Swap();
        }
    };
    Draw(1, true);
    Draw(24, false);  // the rocket on its way, about to go off
    scene.shooter->SetEquippedWeaponIndex(WeaponLoadout::kMachineGunIndex);
    auto& gun = dynamic_cast<game::Gun&>(scene.shooter->EquippedWeapon());
    glm::vec3 from{}, along{};
    // Each shot overwrites the previous ray, so from and along describe the latest one.
    gun.Shot().Subscribe([&](game::Gun&, const glm::vec3& origin, const glm::vec3& direction) {
        from = origin;
        along = direction;
    });
    Draw(30, false);  // the tracers of the burst gone, the gun ready
    ASSERT_TRUE(gun.CanBeUsed());
    // A copy, since the next Draw overwrites frame. The two pictures are one frame apart, which
    // keeps other movement in the scene small.
    const std::vector<std::uint8_t> before = frame;
    Draw(1, true);
    // A direction has length 1, while the initial value has length 0, so this fails if no shot was
    // reported.
    ASSERT_GT(glm::length(along), 0.5f) << "the machine gun fired";

    // Points from 2 to 6 m along the ray: in front of the shooter, short of the targets.
    int changed = 0, seen = 0;
    // 17 points, since 0.25 is exact in binary and 6.0 is included.
    for (float metres = 2.0f; metres <= 6.0f; metres += 0.25f) {
        const glm::vec3 point = camera.WorldToScreenPoint(from + along * metres);
        const int x = int(point.x), y = int(point.y);
        // Drops points behind the camera or outside the picture, which also keeps the index below
        // within frame.
        if (point.z <= 0.0f || x < 0 || y < 0 || x >= width || y >= height) continue;
        ++seen;
        // Four bytes per pixel, row after row: with a width of 100, x = 10 and y = 2 give (200 +
        // 10) * 4 = 840.
        const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
        int difference = 0;
        // Adds up the differences of the first three bytes and leaves out the fourth. The limit of
        // 60 is an average of 20 per channel, which ignores slight changes of shade.
        for (int c = 0; c < 3; ++c) difference += std::abs(int(frame[at + c]) - int(before[at + c]));
        if (difference > 60) ++changed;
    }
    ASSERT_GT(seen, 8) << "the ray is in view";
    // More than half is enough, as a thin tracer can miss single sample pixels. With all 17 in
    // view, 17 / 2 is 8, so at least 9 must have changed.
    EXPECT_GT(changed, seen / 2) << changed << " of " << seen << " points along the ray";
    // Comes after the ASSERT checks, which leave the test when they fail, so no picture is written
    // in that case. A failed EXPECT still gives one.
    if (const char* path = std::getenv("WEAPONS_SCREENSHOT")) engine::WritePng(path, width, height, frame);
}

}  // namespace
