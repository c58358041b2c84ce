/*
 * Checks, without a window, what a world hands to the renderer: the items gathered from its mesh
 * renderers and the view taken from its cameras. Gather fills a list of items and a parallel list
 * of the renderers they came from, and the same two lists are passed in again after the scene
 * changes. Camera::Main is static and not tied to one world, so the camera test expects none to be
 * left when it starts.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderSubsystem.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace engine {
namespace {

WorldOptions Headless() {
    WorldOptions options;
    options.headless = true;
    return options;
}

TEST(SceneRendering, GathersOnlyActiveEnabledRenderersWithTheirPlacement) {
    World world(Headless());
    GameObject& parent = world.CreateGameObject("Car");
    parent.GetTransform().SetPosition({10, 0, 5});
    parent.SetLayer(9);
    GameObject& wheel = world.CreateGameObject("Wheel", &parent.GetTransform());
    wheel.SetLayer(9);
    wheel.GetTransform().SetLocalPosition({1, 0, 0});
    auto& tyre =
        wheel.AddComponent<MeshRenderer>(MeshKind::Cylinder, Color{0.1f, 0.1f, 0.1f, 1}, Material::Glossy);
    // The offset is applied in the wheel's space: parent (10, 0, 5) plus local (1, 0, 0) plus (0,
    // 0.5, 0) gives the (11, 0.5, 5) expected below. The scale of 2 enlarges the mesh and leaves
    // the offset as it is.
    tyre.SetOffset({0, 0.5f, 0}, glm::quat(1, 0, 0, 0), glm::vec3(2.0f));
    auto& hidden = world.CreateGameObject("Hidden").AddComponent<MeshRenderer>(MeshKind::Box, Color{});
    GameObject& sleeping = world.CreateGameObject("Sleeping");
    sleeping.AddComponent<MeshRenderer>(MeshKind::Sphere, Color{});

    hidden.SetEnabled(false);
    sleeping.SetActive(false);

    RenderList list;
    std::vector<MeshRenderer*> sources;
    RenderSubsystem::Gather(world, list, sources);
    // Stops the test before Items()[0] could index an empty list.
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(sources, std::vector<MeshRenderer*>{&tyre});
    const RenderItem& item = list.Items()[0];
    EXPECT_EQ(item.mesh, MeshKind::Cylinder);
    EXPECT_EQ(item.material, Material::Glossy);
    EXPECT_EQ(item.layer, 9);
    EXPECT_EQ(item.model, glm::scale(glm::translate(glm::mat4(1.0f), {11, 0.5f, 5}), glm::vec3(2.0f)));

    hidden.SetEnabled(true);
    sleeping.SetActive(true);
    tyre.SetEnabled(false);
    // The lists still hold the tyre from the first call, so a count of 2 also shows that Gather
    // replaces the old content.
    RenderSubsystem::Gather(world, list, sources);
    ASSERT_EQ(list.Size(), 2u);
    ASSERT_EQ(sources.size(), 2u);
    // Compares through sources[i] and so assumes no order between the box and the sphere.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        EXPECT_NE(list.Items()[i].mesh, MeshKind::Cylinder);
        EXPECT_EQ(list.Items()[i].mesh, sources[i]->Mesh()) << "each item names its own renderer";
    }

    world.Destroy(parent);
    world.Destroy(hidden.GetGameObject());
    // A frame runs between Destroy and the next Gather. The tyre is still disabled, so the sphere
    // is the one renderer left to find.
    world.RunFrame(0.02f);
    RenderSubsystem::Gather(world, list, sources);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Items()[0].mesh, MeshKind::Sphere);
}

TEST(SceneRendering, RenderersOfAnotherWorldAreNotGathered) {
    World first(Headless());
    first.CreateGameObject("A").AddComponent<MeshRenderer>(MeshKind::Box, Color{});
    World second(Headless());
    RenderList list;
    std::vector<MeshRenderer*> sources;
    // The empty world is gathered while the other one holds a live renderer, so a search across
    // worlds would return 1.
    RenderSubsystem::Gather(second, list, sources);
    EXPECT_EQ(list.Size(), 0u);
    RenderSubsystem::Gather(first, list, sources);
    EXPECT_EQ(list.Size(), 1u);
    EXPECT_EQ(sources.size(), 1u);
}

TEST(SceneRendering, MainCameraIsTheFirstEnabledAndSeesFromItsTransform) {
    World world(Headless());
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& eye = world.CreateGameObject("Eye");
    auto& first = eye.AddComponent<Camera>();
    auto& second = world.CreateGameObject("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    // Disabling gives up the place in the queue: second becomes the main camera and stays so when
    // first returns.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &second) << "re-enabled cameras queue behind";

    eye.GetTransform().SetPosition({0, 2, -10});
    first.SetFieldOfView(50.0f);
    std::array<float, kLayerCount> distances{};
    distances[8] = 60.0f;
    first.SetLayerCullDistances(distances);
    // View is asked of first although second is the main camera, so it does not depend on being
    // the main one.
    const CameraView view = first.View();
    EXPECT_EQ(view.position, glm::vec3(0, 2, -10));
    EXPECT_FLOAT_EQ(view.fieldOfViewDegrees, 50.0f);
    EXPECT_FLOAT_EQ(view.CullDistance(8), 60.0f);
    // From z = -10 the point is 10 m straight ahead: it lands in the middle of a 1280 by 720
    // screen, and z carries the distance in metres.
    const glm::vec3 ahead = first.WorldToScreenPoint({0, 2, 0});
    EXPECT_NEAR(ahead.x, 640.0f, 0.01f);
    EXPECT_NEAR(ahead.y, 360.0f, 0.01f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
