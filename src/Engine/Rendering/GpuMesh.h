#pragma once

#include "Engine/Rendering/InstanceBatcher.h"
#include "Engine/Rendering/MeshData.h"

#include <cstddef>
#include <span>

namespace engine {

// One primitive on the GPU with its own instance buffer. The instances of every material of
// this mesh sit back to back in that buffer; a draw picks its range by re-pointing the
// per-instance attributes (GL 3.3 has no base instance).
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Makes room for `count` instances (grows only) and binds the mesh.
    void BeginUpload(std::size_t count);
    void Upload(std::size_t firstInstance, std::span<const InstanceData> instances);
    // Draws `count` instances starting at `firstInstance` of the uploaded buffer.
    void Draw(std::size_t firstInstance, std::size_t count) const;

private:
    void PointInstanceAttributes(std::size_t firstInstance) const;

    unsigned int _vao = 0;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
    unsigned int _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;
    int _indexCount = 0;
};

}  // namespace engine
