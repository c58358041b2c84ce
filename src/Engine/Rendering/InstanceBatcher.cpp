/*
 * Culls render items by distance and frustum and appends the survivors to one vector per mesh,
 * material and slot. A frame runs Begin, then Add for each list, then SortNearestFirst if order
 * matters, before the groups are read. Begin fixes the view, settings and frustum that the later
 * calls use.
 */
#include "Engine/Rendering/InstanceBatcher.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/MeshData.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

InstanceBatcher::InstanceBatcher() {
    for (int kind = 0; kind < kMeshKindCount; ++kind) {
        // Only the radius is kept, as Add needs no vertices.
        _meshRadius[static_cast<std::size_t>(kind)] = MakeMesh(static_cast<MeshKind>(kind)).BoundingRadius();
    }
}

void InstanceBatcher::Begin(const CameraView& view, const BatchSettings& settings) {
    for (auto& group : _groups) group.clear();
    _view = view;
    _settings = settings;
    _frustum = Frustum(view.ViewProjection());
    _visible = 0;
    _culled = 0;
}

void InstanceBatcher::Add(const RenderList& list, std::span<std::uint8_t> seen) {
    const std::span<const RenderItem> items = list.Items();
    // An empty span means no results are wanted; any other mismatch throws before an item is
    // added.
    if (!seen.empty() && seen.size() != items.size())
        throw ArgumentException("Needs one entry per item of the list.", "seen");
    std::uint8_t* result = seen.data();
    for (const RenderItem& item : items) {
        // Column 3 of the matrix is the translation, and the lengths of columns 0 to 2 are the
        // axis scales. The largest one keeps the sphere around an unevenly stretched mesh: a box
        // of radius 0.87 scaled by 1, 4, 1 gets about 3.46.
        const glm::vec3 centre(item.model[3]);
        const float scale =
            std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                      glm::length(glm::vec3(item.model[2]))});
        const float radius = _meshRadius[static_cast<std::size_t>(item.mesh)] * scale;
        // Adding the radius keeps an item until its whole sphere is out of range: cull distance
        // 100, cullScale 0.5 and radius 2 give 52.
        const float reach = _view.CullDistance(item.layer) * _settings.cullScale + radius;
        const float distance = glm::length(centre - _view.position);
        const bool culled = distance > reach || !_frustum.IntersectsSphere(centre, radius);
        if (result != nullptr) *result++ = culled ? 0 : 1;
        if (culled) {
            ++_culled;
            continue;
        }
        const bool caster = distance - radius < _settings.shadowReach;
        // With coarseBelow 0.02, a radius of 0.5 turns coarse beyond a distance of 25.
        const bool coarse = HasCoarseForm(item.mesh) && radius < _settings.coarseBelow * distance;
        const InstanceSlot slot = coarse
                                      ? (caster ? InstanceSlot::CoarseCaster : InstanceSlot::CoarseUnshadowed)
                                      : (caster ? InstanceSlot::FineCaster : InstanceSlot::FineUnshadowed);
        _groups[static_cast<std::size_t>(Index(item.mesh, item.material, slot))].push_back(
            {item.model, item.color});
        ++_visible;
    }
}

void InstanceBatcher::SortNearestFirst() {
    const glm::vec3 eye = _view.position;
    const auto nearer = [eye](const InstanceData& a, const InstanceData& b) {
        const glm::vec3 da = glm::vec3(a.model[3]) - eye;
        const glm::vec3 db = glm::vec3(b.model[3]) - eye;
        // Squared distances sort the same way without a square root.
        return glm::dot(da, da) < glm::dot(db, db);
    };
    for (auto& group : _groups) std::sort(group.begin(), group.end(), nearer);
}

const std::vector<InstanceData>& InstanceBatcher::Group(MeshKind mesh, Material material,
                                                        InstanceSlot slot) const {
    return _groups[static_cast<std::size_t>(Index(mesh, material, slot))];
}

std::size_t InstanceBatcher::Count(MeshKind mesh, Material material) const {
    std::size_t count = 0;
    for (int slot = 0; slot < kInstanceSlotCount; ++slot)
        count += Group(mesh, material, static_cast<InstanceSlot>(slot)).size();
    return count;
}

int InstanceBatcher::NonEmptyGroupCount() const {
    return static_cast<int>(
        std::count_if(_groups.begin(), _groups.end(), [](const auto& g) { return !g.empty(); }));
}

}  // namespace engine
