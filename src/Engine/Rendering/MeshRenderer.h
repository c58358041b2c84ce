#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/MeshKind.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <span>

namespace engine {

// Draws one primitive at its object's transform, moved by a local offset (so a 2 m capsule can
// stand on the object's origin). Drawn while enabled and its object is active in the hierarchy;
// culled by the cull distance of its object's layer. Compound models are several objects, each
// with its own renderer. Whether the last drawn frame showed it is told to the IVisibilityListener
// components of its object; switching it off while seen counts as leaving the view.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshKind mesh, Color color, Material material = Material::Matte)
        : _mesh(mesh), _material(material), _color(color) {}

    MeshKind Mesh() const { return _mesh; }
    void SetMesh(MeshKind mesh) { _mesh = mesh; }
    Material GetMaterial() const { return _material; }
    void SetMaterial(Material material) { _material = material; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    const glm::mat4& Offset() const { return _offset; }
    void SetOffset(const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                   const glm::vec3& scale = glm::vec3(1.0f));

    // The last drawn frame showed it; false until a frame with a camera has been drawn.
    bool IsVisible() const { return _visible; }

    // The renderers currently enabled and active, in no particular order (every world's).
    static std::span<MeshRenderer* const> Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSubsystem;

    // Records the cull result and tells the listeners when it differs from the last one.
    void SetVisible(bool visible);

    MeshKind _mesh = MeshKind::Box;
    Material _material = Material::Matte;
    Color _color;
    glm::mat4 _offset{1.0f};
    std::size_t _activeIndex = 0;
    bool _visible = false;
};

}  // namespace engine
