/*
 * Checks how transforms combine local values into world poses, and that those poses stay right as
 * the hierarchy changes. Tests build small parent chains in a World, change one link and read the
 * result further down, often having read it just before, so that an outdated pose would show.
 * Expected positions are worked out by hand from quarter turns and a scale of 2. The last test
 * covers layers and tags on game objects.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <functional>

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Turns about +Y with glm directly, so the expected values do not rest on the engine's own
// rotation helpers.
glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

TEST(Transform, PositiveYawTurnsForwardToTheRight) {
    engine::World world;
    auto& t = world.CreateGameObject("A").GetTransform();
    ExpectNear(t.Forward(), {0, 0, 1});
    t.SetRotation(Yaw(90));
    ExpectNear(t.Forward(), {1, 0, 0});
    // A quarter turn that takes +Z to +X takes +X to -Z.
    ExpectNear(t.Right(), {0, 0, -1});
    ExpectNear(t.Up(), {0, 1, 0});
}

TEST(Transform, WorldPoseComposesThroughParents) {
    engine::World world;
    auto& parent = world.CreateGameObject("P").GetTransform();
    auto& child = world.CreateGameObject("C", &parent).GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Yaw(90));
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // Scale acts first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to (2,
    // 0, 0) and moves to (12, 0, 0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
    // A direction is turned but not scaled, so its length stays 1 under a parent scale of 2.
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});

    child.SetPosition({10, 0, 4});
    // The same steps backwards: (0, 0, 4) from the parent, turned back to (-4, 0, 0), then halved.
    ExpectNear(child.LocalPosition(), {-2, 0, 0});
    ExpectNear(child.Position(), {10, 0, 4});
}

TEST(Transform, ReparentingKeepsWorldPoseOrLocalValues) {
    engine::World world;
    auto& a = world.CreateGameObject("A").GetTransform();
    auto& b = world.CreateGameObject("B").GetTransform();
    auto& item = world.CreateGameObject("Item").GetTransform();
    a.SetPosition({5, 0, 0});
    item.SetPosition({1, 2, 3});
    // By default the world pose is kept and the local position is recomputed: 1 - 5 = -4 on x.
    item.SetParent(&a);
    ExpectNear(item.Position(), {1, 2, 3});
    ExpectNear(item.LocalPosition(), {-4, 2, 3});
    // With false the local values are kept instead, so under b, which sits at the origin, they
    // become the world position.
    item.SetParent(&b, false);
    ExpectNear(item.Position(), {-4, 2, 3});
    // Item is now a child of b, so this would close a loop in the hierarchy.
    EXPECT_THROW(b.SetParent(&item), engine::InvalidOperationException);
}

TEST(Transform, WorldPosesFollowEveryChangeAbove) {
    engine::World world;
    auto& root = world.CreateGameObject("Root").GetTransform();
    auto& middle = world.CreateGameObject("Middle", &root).GetTransform();
    auto& leaf = world.CreateGameObject("Leaf", &middle).GetTransform();
    auto& other = world.CreateGameObject("Other").GetTransform();
    leaf.SetLocalPosition({0, 0, 1});
    other.SetPosition({0, 5, 0});

    // Each change is read through a pose asked for just before it.
    const struct {
        const char* change;
        std::function<void()> apply;
        glm::vec3 leafPosition;
    } steps[] = {
        {"start", [] {}, {0, 0, 1}},
        {"root moves",
         [&] {
             root.SetPosition({10, 0, 0});
         },
         {10, 0, 1}},
        {"middle turns", [&] { middle.SetLocalRotation(Yaw(90)); }, {11, 0, 0}},
        {"root grows",
         [&] {
             root.SetLocalScale({2, 2, 2});
         },
         {12, 0, 0}},
        {"middle goes under other", [&] { middle.SetParent(&other, false); }, {1, 5, 0}},
        {"other moves",
         [&] {
             other.SetPosition({0, 7, 0});
         },
         {1, 7, 0}},
        {"middle back to the top", [&] { middle.SetParent(nullptr, false); }, {1, 0, 0}},
    };
    // The steps build on each other. After the turn the leaf's offset of 1 lies along +X, giving
    // 11; doubling the root makes it 12, and leaving the root drops both its position and its
    // scale, giving (1, 5, 0) under other.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        ExpectNear(leaf.Position(), step.leafPosition);
        // GLM stores matrices by column, and the fourth column holds the translation, which must
        // agree with Position.
        ExpectNear(glm::vec3(leaf.LocalToWorldMatrix()[3]), step.leafPosition);
    }
    ExpectNear(leaf.Forward(), {1, 0, 0});
}

TEST(Transform, WorldVersionMovesWithEveryChangeAboveAndOnlyThen) {
    engine::World world;
    auto& root = world.CreateGameObject("Root").GetTransform();
    auto& middle = world.CreateGameObject("Middle", &root).GetTransform();
    auto& leaf = world.CreateGameObject("Leaf", &middle).GetTransform();
    auto& other = world.CreateGameObject("Other").GetTransform();
    std::uint32_t seen = leaf.WorldVersion();
    // Asking also updates the remembered version, so each call covers just the changes since the
    // previous one, and a second call in a row gives false.
    const auto moved = [&] {
        const std::uint32_t now = leaf.WorldVersion();
        const bool changed = now != seen;
        seen = now;
        return changed;
    };
    EXPECT_FALSE(moved());
    root.SetPosition({1, 0, 0});
    EXPECT_TRUE(moved());
    other.SetPosition({0, 3, 0});
    EXPECT_FALSE(moved()) << "an unrelated transform moved";
    // Two changes before the next look count as one; a look at the middle alone in between
    // leaves the leaf to notice the second.
    middle.SetLocalRotation(Yaw(45));
    (void)middle.Position();
    // The leaf must still notice this change even though its parent was already read after the
    // turn.
    root.SetLocalScale({2, 2, 2});
    EXPECT_TRUE(moved());
    EXPECT_FALSE(moved());
    // This overload keeps the world pose, yet the version has to move, because the leaf now hangs
    // below another chain.
    middle.SetParent(&other);
    EXPECT_TRUE(moved());
    other.SetPosition({0, 4, 0});
    EXPECT_TRUE(moved()) << "the new parent moved";
    root.SetPosition({5, 0, 0});
    EXPECT_FALSE(moved()) << "the old parent moved";
}

TEST(Transform, ChildrenKeepSiblingOrder) {
    engine::World world;
    auto& root = world.CreateGameObject("Root").GetTransform();
    for (const char* name : {"one", "two", "three"}) world.CreateGameObject(name, &root);
    // Detaches "one", so "two" moves down to index 0 and "three" to index 1.
    root.GetChild(0).SetParent(nullptr);
    ASSERT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(root.GetChild(0).Name(), "two");
    EXPECT_EQ(root.GetChild(1).SiblingIndex(), 1u);
    EXPECT_EQ(root.Find("three"), &root.GetChild(1));
    EXPECT_EQ(root.Find("one"), nullptr);
    EXPECT_TRUE(root.GetChild(1).IsChildOf(root));
    EXPECT_THROW(root.GetChild(5), engine::ArgumentOutOfRangeException);
}

TEST(Transform, SetForwardIsDefinedForEveryDirection) {
    engine::World world;
    auto& parent = world.CreateGameObject("P").GetTransform();
    // A parent tilted about two axes makes sure that the world direction is converted into the
    // parent's space and not stored as a local one.
    parent.SetRotation(Yaw(37) * glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)));
    auto& t = world.CreateGameObject("A", &parent).GetTransform();
    // Covers straight up, straight down with a length other than 1, and straight back, where the
    // half turn from +Z has no single shortest axis.
    for (const glm::vec3 direction : {glm::vec3(0, 1, 0), glm::vec3(0, -3, 0), glm::vec3(1, 0, 0),
                                      glm::vec3(1, 1, 1), glm::vec3(0, 0, -1)}) {
        t.SetForward(direction);
        const glm::quat r = t.Rotation();
        EXPECT_FALSE(std::isnan(r.w) || std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.z));
        ExpectNear(t.Forward(), glm::normalize(direction));
    }
    // Facing straight up: the shortest arc from +Z, a pitch of -90 degrees about +X.
    t.SetForward({0, 1, 0});
    ExpectNear(t.Up(), {0, 0, -1});
    const glm::quat before = t.Rotation();
    // A zero vector gives no direction to face, so the rotation must stay exactly as it was.
    t.SetForward({0, 0, 0});
    EXPECT_EQ(t.Rotation(), before);
}

TEST(GameObjectSettings, LayersAreZeroToThirtyOne) {
    engine::World world;
    auto& object = world.CreateGameObject("A");
    // 31 is the highest layer accepted; the values just outside the range, 32 and -1, throw.
    object.SetLayer(31);
    EXPECT_EQ(object.Layer(), 31);
    EXPECT_THROW(object.SetLayer(32), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(object.SetLayer(-1), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(object.Tag(), "Untagged");
    object.SetTag("Player");
    EXPECT_TRUE(object.CompareTag("Player"));
}

}  // namespace
