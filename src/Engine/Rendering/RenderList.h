#pragma once

#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/MeshKind.h"

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

struct RenderItem {
    MeshKind mesh = MeshKind::Box;
    Material material = Material::Matte;
    int layer = 0;
    glm::mat4 model{1.0f};
    Color color;
};

// A plain list of things to draw this frame. Game code can fill one by hand (static city
// geometry keeps one for its whole life); the scene's renderers fill another every frame.
class RenderList {
public:
    void Reserve(std::size_t count) { _items.reserve(count); }
    void Add(MeshKind mesh, Material material, const glm::mat4& model, Color color, int layer = 0) {
        _items.push_back({mesh, material, layer, model, color});
    }
    void Clear() { _items.clear(); }
    std::span<const RenderItem> Items() const { return _items; }
    std::size_t Size() const { return _items.size(); }

private:
    std::vector<RenderItem> _items;
};

}  // namespace engine
