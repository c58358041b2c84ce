#pragma once

#include "Engine/Rendering/InstanceBatcher.h"
#include "Engine/Rendering/MeshData.h"

#include <array>
#include <cstddef>
#include <span>

namespace engine {

// One primitive on the GPU in both its forms, with its own instance buffer. The instances of
// every material of this mesh sit back to back in that buffer; a draw picks its range by
// re-pointing the per-instance attributes (GL 3.3 has no base instance) and its form by index range.
class GpuMesh {
public:
    explicit GpuMesh(MeshKind kind);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Makes room for `count` instances (grows only) and binds the mesh.
    void BeginUpload(std::size_t count);
    void Upload(std::size_t firstInstance, std::span<const InstanceData> instances);
    // Draws `count` instances starting at `firstInstance` of the uploaded buffer.
    void Draw(MeshDetail detail, std::size_t firstInstance, std::size_t count) const;

private:
    void PointInstanceAttributes(std::size_t firstInstance) const;

    unsigned int _vao = 0;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
    unsigned int _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;
    struct IndexRange {
        std::size_t first = 0;
        int count = 0;
    };
    std::array<IndexRange, kMeshDetailCount> _forms;
};

}  // namespace engine
