#pragma once

#include "Engine/Rendering/CameraView.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/MeshKind.h"
#include "Engine/Rendering/RenderList.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

// The per-instance record the GPU reads (layout shared with the shaders).
struct InstanceData {
    glm::mat4 model;
    Color color;
};

// What the quality level asks of a frame's batching.
struct BatchSettings {
    // Instances whose bounds come nearer than this to the eye cast shadows; the shadow map
    // covers no more, so casting from further off only costs.
    float shadowReach = std::numeric_limits<float>::infinity();
    // Round shapes smaller than this fraction of their distance are drawn coarse (0: never).
    float coarseBelow = 0.0f;
    // Scales every layer's cull distance, the far plane's included.
    float cullScale = 1.0f;
};

// Where an instance goes within its mesh and material: its form, and whether it casts a shadow.
// In this order one range holds each form and one range the casters.
enum class InstanceSlot : std::int32_t {
    FineUnshadowed = 0,
    FineCaster = 1,
    CoarseCaster = 2,
    CoarseUnshadowed = 3
};
inline constexpr int kInstanceSlotCount = 4;

// Sorts the visible items of one or more render lists into one group per (mesh, material), so
// one instanced draw call serves each group however many objects there are; within a group,
// by form and shadow casting (InstanceSlot). Group storage keeps
// its capacity between frames: no allocation once the largest frame has been seen.
class InstanceBatcher {
public:
    InstanceBatcher();

    // Starts a frame seen from `view`: clears the groups, keeps their memory.
    void Begin(const CameraView& view, const BatchSettings& settings = {});
    // Adds the items of `list` that are within their layer's cull distance and in the view. With
    // `seen` (one entry per item), writes 1 for each item kept and 0 for each culled.
    void Add(const RenderList& list, std::span<std::uint8_t> seen = {});

    // Orders each group nearest first, so the depth test spares the shading of what is hidden.
    void SortNearestFirst();

    const std::vector<InstanceData>& Group(MeshKind mesh, Material material, InstanceSlot slot) const;
    // Instances of a mesh and material over every slot.
    std::size_t Count(MeshKind mesh, Material material) const;
    int VisibleCount() const { return _visible; }
    int CulledCount() const { return _culled; }
    int NonEmptyGroupCount() const;

private:
    static int Index(MeshKind mesh, Material material, InstanceSlot slot) {
        return (static_cast<int>(mesh) * kMaterialCount + static_cast<int>(material)) * kInstanceSlotCount +
               static_cast<int>(slot);
    }

    std::array<std::vector<InstanceData>, kMeshKindCount * kMaterialCount * kInstanceSlotCount> _groups;
    std::array<float, kMeshKindCount> _meshRadius{};
    CameraView _view;
    BatchSettings _settings;
    Frustum _frustum{glm::mat4(1.0f)};
    int _visible = 0;
    int _culled = 0;
};

}  // namespace engine
