/*
 * Checks how render items are culled and sorted into groups for instanced drawing. Items are
 * collected in a RenderList, Begin takes the camera and optional settings and starts a frame, and
 * Add may then be called for several lists. Each surviving item lands in a group chosen by mesh,
 * material and slot, where the slot combines fine or coarse form with casting shadows or not. The
 * tests read back groups and counts, the per-item results, and the address of a group's storage.
 */
#include "Engine/Rendering/InstanceBatcher.h"

#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
namespace {

// The scale applies first and the translation after it, so x, y and z stay the item's centre
// whatever its size.
glm::mat4 At(float x, float y, float z, float scale = 1.0f) {
    return glm::scale(glm::translate(glm::mat4(1.0f), {x, y, z}), glm::vec3(scale));
}

// A camera at the origin looking along +Z.
CameraView ForwardView() {
    CameraView view;
    // Lies between the depths of 400 and 600 that the culling cases use to test both sides of the
    // far plane.
    view.farPlane = 500.0f;
    return view;
}

TEST(InstanceBatcher, GroupsByMeshAndMaterialWhateverTheCount) {
    RenderList list;
    // Adds capsules and boxes alternately, ten across and at depths 20 to 49, so the groups cannot
    // come from items merely being next to each other in the list.
    for (int i = 0; i < 300; ++i) {
        list.Add(MeshKind::Capsule, Material::Matte, At(float(i % 10), 0, 20.0f + float(i / 10)),
                 {1, 0, 0, 1});
        list.Add(MeshKind::Box, Material::Glossy, At(float(i % 10), 0, 20.0f + float(i / 10)), {0, 1, 0, 1});
    }
    // A single item with a mesh and a material both used above, but not together: it must get a
    // group of its own.
    list.Add(MeshKind::Box, Material::Matte, At(0, 0, 30), {0, 0, 1, 1});

    InstanceBatcher batcher;
    batcher.Begin(ForwardView());
    batcher.Add(list);

    EXPECT_EQ(batcher.NonEmptyGroupCount(), 3);
    EXPECT_EQ(batcher.Count(MeshKind::Capsule, Material::Matte), 300u);
    EXPECT_EQ(batcher.Count(MeshKind::Box, Material::Glossy), 300u);
    ASSERT_EQ(batcher.Count(MeshKind::Box, Material::Matte), 1u);
    // Under the default settings this box falls in the fine, shadow-casting slot. The assertion
    // before it guards the index.
    EXPECT_EQ(batcher.Group(MeshKind::Box, Material::Matte, InstanceSlot::FineCaster)[0].color,
              (Color{0, 0, 1, 1}));
    EXPECT_EQ(batcher.Group(MeshKind::Box, Material::Matte, InstanceSlot::FineCaster)[0].model, At(0, 0, 30));
    EXPECT_EQ(batcher.VisibleCount(), 601);
}

TEST(InstanceBatcher, BeginStartsAFreshFrameFromSeveralLists) {
    RenderList statics;
    statics.Add(MeshKind::Box, Material::Matte, At(0, 0, 10), {});
    RenderList dynamics;
    dynamics.Add(MeshKind::Box, Material::Matte, At(1, 0, 10), {});

    InstanceBatcher batcher;
    batcher.Begin(ForwardView());
    batcher.Add(statics);
    batcher.Add(dynamics);
    EXPECT_EQ(batcher.Count(MeshKind::Box, Material::Matte), 2u);

    // Begin must empty the groups: without that the count would be 3, the two items of the first
    // frame plus this one.
    batcher.Begin(ForwardView());
    batcher.Add(dynamics);
    EXPECT_EQ(batcher.Count(MeshKind::Box, Material::Matte), 1u);
    EXPECT_EQ(batcher.CulledCount(), 0);
}

TEST(InstanceBatcher, CullsByLayerDistanceAndByView) {
    CameraView view = ForwardView();
    view.layerCullDistances[3] = 50.0f;

    struct Case {
        const char* what;
        glm::mat4 model;
        int layer;
        bool visible;
    };
    // The limits here are 50 for layer 3 and the far plane, 500, for the rest. Distance is judged
    // by an item's bounds and not its centre: the scaled sphere at 60 is kept because its radius
    // covers the missing 10. At 200 to the side and only 10 deep, an item is near enough but
    // outside the view.
    const Case cases[] = {
        {"layer 3 inside its distance", At(0, 0, 49), 3, true},
        {"layer 3 beyond its distance", At(0, 0, 60), 3, false},
        {"layer 3 beyond, but its bounds reach in", At(0, 0, 60, 30.0f), 3, true},
        {"layer 0 follows the far plane", At(0, 0, 400), 0, true},
        {"layer 0 beyond the far plane", At(0, 0, 600), 0, false},
        {"behind the eye", At(0, 0, -10), 0, false},
        {"far to the right, out of view", At(200, 0, 10), 0, false},
        {"a layer outside 0..31 uses the far plane", At(0, 0, 400), 40, true},
    };
    for (const Case& c : cases) {
        RenderList list;
        list.Add(MeshKind::Sphere, Material::Matte, c.model, {}, c.layer);
        // A new batcher for each case, so the visible and culled counts belong to this one item
        // and must add up to 1.
        InstanceBatcher batcher;
        batcher.Begin(view);
        batcher.Add(list);
        EXPECT_EQ(batcher.VisibleCount(), c.visible ? 1 : 0) << c.what;
        EXPECT_EQ(batcher.CulledCount(), c.visible ? 0 : 1) << c.what;
    }
}

TEST(InstanceBatcher, SortsByFormAndShadowCastingAsTheQualityAsks) {
    CameraView view = ForwardView();
    view.layerCullDistances[3] = 50.0f;
    // Shadows reach 50, so small balls at 10 and 40 cast and one at 100 does not. Halving the cull
    // distances turns layer 3's 50 into 25, which drops the ball at 30 and keeps the one at 20.
    // The change from fine to coarse falls between 20 and 40 for a ball of scale 1.
    const BatchSettings settings{.shadowReach = 50.0f, .coarseBelow = 0.02f, .cullScale = 0.5f};
    struct Case {
        const char* what;
        MeshKind mesh;
        glm::mat4 model;
        int layer;
        // The large ball at 100 still casts because its bounds, not its centre, are measured
        // against the shadow reach. Its size also keeps it in the fine form.
        std::optional<InstanceSlot> slot;  // none: culled
    };
    const Case cases[] = {
        {"a ball close by: fine, casting", MeshKind::Sphere, At(0, 0, 10), 0, InstanceSlot::FineCaster},
        {"a ball further off: coarse, casting", MeshKind::Sphere, At(0, 0, 40), 0,
         InstanceSlot::CoarseCaster},
        {"a ball past the shadows", MeshKind::Sphere, At(0, 0, 100), 0, InstanceSlot::CoarseUnshadowed},
        {"a box has one form", MeshKind::Box, At(0, 0, 100), 0, InstanceSlot::FineUnshadowed},
        {"a big ball reaching into the shadows", MeshKind::Sphere, At(0, 0, 100, 120.0f), 0,
         InstanceSlot::FineCaster},
        {"the layer's 50 m, halved", MeshKind::Sphere, At(0, 0, 30), 3, std::nullopt},
        {"within the halved distance", MeshKind::Sphere, At(0, 0, 20), 3, InstanceSlot::FineCaster},
    };
    for (const Case& c : cases) {
        RenderList list;
        list.Add(c.mesh, Material::Matte, c.model, {}, c.layer);
        InstanceBatcher batcher;
        batcher.Begin(view, settings);
        batcher.Add(list);
        EXPECT_EQ(batcher.VisibleCount(), c.slot ? 1 : 0) << c.what;
        // Looks at every slot and not just the expected one, so an item filed twice or in the
        // wrong place is caught.
        for (int slot = 0; slot < kInstanceSlotCount; ++slot) {
            // For a culled case the optional is empty: the left side is then false, the value is
            // not read, and all slots must be empty.
            const bool expected = c.slot && static_cast<int>(*c.slot) == slot;
            EXPECT_EQ(batcher.Group(c.mesh, Material::Matte, static_cast<InstanceSlot>(slot)).size(),
                      expected ? 1u : 0u)
                << c.what << ", slot " << slot;
        }
    }
}

TEST(InstanceBatcher, ReportsEachItemsCullResultInListOrder) {
    RenderList list;
    const std::vector<std::uint8_t> expected{0, 1, 1, 0, 0, 1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Visible items go to depths 11, 12 and 15, hidden ones to -10, -13 and -14. The mixed
        // order shows that results follow the list and not the groups.
        const float z = expected[i] ? 10.0f + float(i) : -10.0f - float(i);  // ahead, or behind the eye
        list.Add(MeshKind::Box, Material::Matte, At(0, 0, z), {});
    }
    InstanceBatcher batcher;
    batcher.Begin(ForwardView());
    // Filled with 7, which is neither result, so an entry that Add left unwritten would fail the
    // comparison.
    std::vector<std::uint8_t> seen(expected.size(), 7);
    batcher.Add(list, seen);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(batcher.VisibleCount(), 3);

    // Two places for six items: the result buffer must have room for the whole list.
    std::vector<std::uint8_t> tooShort(2);
    EXPECT_THROW(batcher.Add(list, tooShort), ArgumentException);
}

TEST(InstanceBatcher, KeepsItsMemoryAcrossFrames) {
    RenderList list;
    for (int i = 0; i < 1000; ++i) list.Add(MeshKind::Box, Material::Matte, At(0, 0, 20), {});
    InstanceBatcher batcher;
    batcher.Begin(ForwardView());
    batcher.Add(list);
    // Only the address is compared later. If it stays the same while equal frames are refilled,
    // Begin emptied the group but kept its memory, and no frame had to allocate it anew.
    const InstanceData* storage =
        batcher.Group(MeshKind::Box, Material::Matte, InstanceSlot::FineCaster).data();
    for (int frame = 0; frame < 3; ++frame) {
        batcher.Begin(ForwardView());
        batcher.Add(list);
        EXPECT_EQ(batcher.Group(MeshKind::Box, Material::Matte, InstanceSlot::FineCaster).data(), storage);
    }
}

}  // namespace
}  // namespace engine
