#pragma once

#include "Engine/Rendering/CameraView.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/MeshKind.h"
#include "Engine/Rendering/RenderList.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The per-instance record the GPU reads (layout shared with the shaders).
struct InstanceData {
    glm::mat4 model;
    Color color;
};

// Sorts the visible items of one or more render lists into one group per (mesh, material), so
// one instanced draw call serves each group however many objects there are. Group storage keeps
// its capacity between frames: no allocation once the largest frame has been seen.
class InstanceBatcher {
public:
    InstanceBatcher();

    // Starts a frame seen from `view`: clears the groups, keeps their memory.
    void Begin(const CameraView& view);
    // Adds the items of `list` that are within their layer's cull distance and in the view. With
    // `seen` (one entry per item), writes 1 for each item kept and 0 for each culled.
    void Add(const RenderList& list, std::span<std::uint8_t> seen = {});

    const std::vector<InstanceData>& Group(MeshKind mesh, Material material) const;
    int VisibleCount() const { return _visible; }
    int CulledCount() const { return _culled; }
    int NonEmptyGroupCount() const;

private:
    static int Index(MeshKind mesh, Material material) {
        return static_cast<int>(mesh) * kMaterialCount + static_cast<int>(material);
    }

    std::array<std::vector<InstanceData>, kMeshKindCount * kMaterialCount> _groups;
    std::array<float, kMeshKindCount> _meshRadius{};
    CameraView _view;
    Frustum _frustum{glm::mat4(1.0f)};
    int _visible = 0;
    int _culled = 0;
};

}  // namespace engine
