/*
 * Builds a mesh's static vertex and index buffers once, then draws many instances per call from a
 * separate buffer that is refilled. BeginUpload has to come first, as it allocates the storage
 * into which Upload writes its ranges; Draw then points the instance attributes at the range it
 * wants. The VAO carries the attribute setup between these calls.
 */
#include "Engine/Rendering/GpuMesh.h"

#include "Engine/Rendering/DrawCounter.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {
namespace {

constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kNormalAttribute = 1;
constexpr GLuint kModelAttribute = 2;  // four columns: 2..5
constexpr GLuint kColorAttribute = 6;

}  // namespace

GpuMesh::GpuMesh(MeshKind kind) {
    // Both forms in one vertex and one index buffer, so they share the VAO and the instances.
    MeshData data = MakeMesh(kind, MeshDetail::Fine);
    // Draw indexes _forms by the MeshDetail value, so the order of the entries has to match that
    // enum.
    _forms[0] = {0, static_cast<int>(data.indices.size())};
    if (HasCoarseForm(kind)) {
        const MeshData coarse = MakeMesh(kind, MeshDetail::Coarse);
        // Read before the coarse vertices are appended. Coarse indices count from 0 in their own
        // mesh, so after the 170 vertices of a fine sphere, coarse index 3 becomes 173.
        const auto base = static_cast<std::uint32_t>(data.vertices.size());
        _forms[1] = {data.indices.size(), static_cast<int>(coarse.indices.size())};
        data.vertices.insert(data.vertices.end(), coarse.vertices.begin(), coarse.vertices.end());
        for (const std::uint32_t index : coarse.indices) data.indices.push_back(base + index);
    } else {
        // Both entries name the same range, so Draw needs no special case.
        _forms[1] = _forms[0];
    }

    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);

    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPositionAttribute);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormalAttribute);
    glVertexAttribPointer(kNormalAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));

    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &_instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // A mat4 input takes four attribute locations, one per vec4 column. Divisor 1 advances them
    // once per instance rather than per vertex. Their pointers are set in PointInstanceAttributes,
    // since they depend on the first instance.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModelAttribute + column);
        glVertexAttribDivisor(kModelAttribute + column, 1);
    }
    glEnableVertexAttribArray(kColorAttribute);
    glVertexAttribDivisor(kColorAttribute, 1);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vao);
}

// The previous contents are lost, so each range to be drawn needs a new Upload afterwards.
void GpuMesh::BeginUpload(std::size_t count) {
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Growth at least doubles: from a capacity of 100, a count of 101 gives 200 and a count of 500
    // gives 500.
    if (count > _instanceCapacity) _instanceCapacity = std::max(count, _instanceCapacity * 2);
    // Fresh storage each frame (orphaning) so the driver need not wait for draws still reading it.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_instanceCapacity * sizeof(InstanceData)), nullptr,
                 GL_STREAM_DRAW);
}

// The range must fit the capacity set by BeginUpload, as glBufferSubData cannot enlarge a buffer.
void GpuMesh::Upload(std::size_t firstInstance, std::span<const InstanceData> instances) {
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(firstInstance * sizeof(InstanceData)),
                    GLsizeiptr(instances.size_bytes()), instances.data());
}

// Each pointer captures the buffer bound to GL_ARRAY_BUFFER and is stored in the bound VAO, so
// _vao must be bound before the call.
void GpuMesh::PointInstanceAttributes(std::size_t firstInstance) const {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(
            kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
            reinterpret_cast<void*>(base + offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
}

void GpuMesh::Draw(MeshDetail detail, std::size_t firstInstance, std::size_t count) const {
    if (count == 0) return;
    const IndexRange& form = _forms[static_cast<std::size_t>(detail)];
    glBindVertexArray(_vao);
    PointInstanceAttributes(firstInstance);
    // The offset is in bytes: a form starting at index 864 begins at byte 3456.
    glDrawElementsInstanced(GL_TRIANGLES, form.count, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(form.first * sizeof(std::uint32_t)), GLsizei(count));
    DrawCounter::Count();
}

}  // namespace engine
