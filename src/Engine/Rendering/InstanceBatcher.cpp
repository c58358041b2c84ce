#include "Engine/Rendering/InstanceBatcher.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/MeshData.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

InstanceBatcher::InstanceBatcher() {
    for (int kind = 0; kind < kMeshKindCount; ++kind) {
        _meshRadius[static_cast<std::size_t>(kind)] = MakeMesh(static_cast<MeshKind>(kind)).BoundingRadius();
    }
}

void InstanceBatcher::Begin(const CameraView& view) {
    for (auto& group : _groups) group.clear();
    _view = view;
    _frustum = Frustum(view.ViewProjection());
    _visible = 0;
    _culled = 0;
}

void InstanceBatcher::Add(const RenderList& list, std::span<std::uint8_t> seen) {
    const std::span<const RenderItem> items = list.Items();
    if (!seen.empty() && seen.size() != items.size())
        throw ArgumentException("Needs one entry per item of the list.", "seen");
    std::uint8_t* result = seen.data();
    for (const RenderItem& item : items) {
        const glm::vec3 centre(item.model[3]);
        const float scale =
            std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                      glm::length(glm::vec3(item.model[2]))});
        const float radius = _meshRadius[static_cast<std::size_t>(item.mesh)] * scale;
        const float reach = _view.CullDistance(item.layer) + radius;
        const glm::vec3 offset = centre - _view.position;
        const bool culled =
            glm::dot(offset, offset) > reach * reach || !_frustum.IntersectsSphere(centre, radius);
        if (result != nullptr) *result++ = culled ? 0 : 1;
        if (culled) {
            ++_culled;
            continue;
        }
        _groups[static_cast<std::size_t>(Index(item.mesh, item.material))].push_back(
            {item.model, item.color});
        ++_visible;
    }
}

const std::vector<InstanceData>& InstanceBatcher::Group(MeshKind mesh, Material material) const {
    return _groups[static_cast<std::size_t>(Index(mesh, material))];
}

int InstanceBatcher::NonEmptyGroupCount() const {
    return static_cast<int>(
        std::count_if(_groups.begin(), _groups.end(), [](const auto& g) { return !g.empty(); }));
}

}  // namespace engine
